Version 1.11






150
250
55









an





Firma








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
Name
0
10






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
Straﬂe
600
10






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
PLZ
1100
10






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
Ort
1230
10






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
1600
10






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
Bestellung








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

150
120




Kundenliste ∑ Stand #Datum

Arial

an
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

150
200




Name

Arial

an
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

750
200




Straﬂe

Arial

an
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

1250
200




PLZ Ort

Arial

an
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

1750
200




Kundennr.

Arial

an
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
