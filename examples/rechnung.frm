Version 1.11









2100
2970
1
1











Firma
200
560






Arial

aus
links












0
0
0
400
0
32
0
0
2
110
0
0
0
0
0
Name
200
620






Arial

aus
links












0
0
0
400
0
32
0
0
2
110
0
0
0
0
0
Straße
200
680






Arial

aus
links












0
0
0
400
0
32
0
0
2
110
0
0
0
0
0
PLZ
200
760






Arial

aus
links












0
0
0
700
0
32
0
0
2
110
0
0
0
0
0
Ort
330
760






Arial

aus
links












0
0
0
700
0
32
0
0
2
110
0
0
0
0
0
Telefon








Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0
E-Mail








Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0
Kundennr.








Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0
Bestellung
200
1330






Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0

1300
150




Kontor Hansen

Arial

aus
links












0
0
0
700
0
32
0
0
2
200
0
0
0
0
0

1300
260




Speicherstadt 4 · 20457 Hamburg · Tel. 040 123456

Arial

aus
links












0
0
0
400
0
32
0
0
2
75
0
0
0
0
0

200
480




Kontor Hansen · Speicherstadt 4 · 20457 Hamburg

Arial

aus
links












0
1
0
400
0
32
0
0
2
70
0
0
0
0
0

200
1000




Rechnung Nr. #Add (2026100,1)

Arial

aus
links












0
0
0
700
0
32
0
0
2
140
0
0
0
0
0

1900
1000




Hamburg, den #Datum

Arial

aus
rechts












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0

200
1080




Kundennummer: #Kundennr.

Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0

180
1220




Menge

Arial

aus
links












0
0
0
700
0
32
0
0
2
90
0
0
0
0
0

450
1220




Artikel

Arial

aus
links












0
0
0
700
0
32
0
0
2
90
0
0
0
0
0

1330
1220




Einzelpreis

Arial

aus
links












0
0
0
700
0
32
0
0
2
90
0
0
0
0
0

1760
1220




Betrag

Arial

aus
links












0
0
0
700
0
32
0
0
2
90
0
0
0
0
0

1300
2040




Summe netto:

Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0

1900
2040




#Summe(D9) EUR

Arial

aus
rechts












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0

1300
2100




zzgl. 19 % USt.:

Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0

1900
2100




#Summe(D9P19-D9) EUR

Arial

aus
rechts












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0

1300
2180




Rechnungsbetrag:

Arial

aus
links












0
0
0
700
0
32
0
0
2
110
0
0
0
0
0

1900
2180




#Summe(D9P19) EUR

Arial

aus
rechts












0
0
0
700
0
32
0
0
2
110
0
0
0
0
0

200
2400




Zahlbar innerhalb von 14 Tagen ohne Abzug. Vielen Dank für Ihren Auftrag!

Arial

aus
links












1
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0

1250
100






Arial

aus
links
1990
330
3









0
0
0
400
0
32
10053171
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0

180
1290






Arial

aus
links
1900
1290
2









0
0
0
400
0
32
0
0
2
100
0
0
0
0
0

1300
2000






Arial

aus
links
1900
2000
2









0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0









Arial

aus
links












0
0
0
400
0
32
0
0
2
100
0
0
0
0
0
