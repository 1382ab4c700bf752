Version 1.11









1050
742
2
4
0
0









Artnr
90
560




#Strichcode(CODE128,450,110)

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
Bezeichnung
60
50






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
100
0
0
0
0
0
Preis
60
120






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
160
0
0
0
0
0
EAN
90
260




#Strichcode(EAN13,400,200)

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
90
0
0
0
0
0
Internet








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
Charge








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

720
60




#Strichcode(QR,270) #Internet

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

765
420




#Strichcode(DATAMATRIX,180) #Artnr/#Charge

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

90
680




Art.-Nr. #Artnr · Charge #Charge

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
70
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

20
20






Arial

aus
links
1030
722
1









0
0
0
400
0
32
12632256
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
