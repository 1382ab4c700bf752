Version 1.11







15

700
370
3
8
0
0









Firma
60
110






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
60
150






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
Straﬂe
60
200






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
PLZ
60
250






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
Ort
190
250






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

60
45




Kontor Hansen ∑ Speicherstadt 4 ∑ 20457 Hamburg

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
60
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

25
25






Arial

aus
links
675
345
2









0
0
0
400
0
32
8421504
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
