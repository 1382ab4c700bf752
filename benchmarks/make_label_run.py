#!/usr/bin/env python3
"""The label benchmark's form (labels.frm; labels_file.frm adds a text-file
slot) and 1000 records, written into the given folder; with a row count, also
that many addresses as labels.csv for a mail merge."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples"))
import make_examples  # noqa: E402


def address(r):
    return ["Firma %d GmbH" % r, "Frau Erika Musterfrau", "Musterstraße %d" % r, "%05d Musterstadt" % (10000 + r % 90000)]


folder = sys.argv[1]
os.chdir(folder)
form = make_examples.Form(startY=15, labelWidth=700, labelHeight=370, countAcross=3, countDown=8)
form.slot(1, x=60, y=60)
form.slot(2, x=60, y=110, weight=700)
form.slot(3, x=60, y=160)
form.slot(4, x=60, y=210)
form.slot(40, x=25, y=25, param2=675, param3=345, param4=2)
form.slot(45, x=60, y=280, param2=640, param3=280, param4=1)
form.save("labels.frm")
# The same labels with a sender of two lines from a text file.
form.slot(60, x=400, y=60, param1="absender.txt", param2=40)
form.save("labels_file.frm")
make_examples.write("absender.txt", ["Kontor Hansen", "Speicherstadt 4"])
lines = ["Version 1.1", "", "", "", ""]
for r in range(1, 1001):
    lines += address(r)
    lines += [""] * 16
make_examples.write("labels.dat", lines)
if len(sys.argv) > 2:
    with open("labels.csv", "w", encoding="utf-8", newline="") as csv:
        for r in range(1, int(sys.argv[2]) + 1):
            csv.write(";".join(address(r)) + "\r\n")
