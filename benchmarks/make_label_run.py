#!/usr/bin/env python3
"""The label benchmark's form (labels.frm; labels_file.frm adds a text-file
slot) and 1000 records, written into the given folder; with a row count, also
that many addresses as labels.csv for a mail merge.

Usage: make_label_run.py FOLDER [ROWS] [text|barcodes]
Without a variant each label has four data texts, a frame and a line. "barcodes" adds
the customer number as a Code 128 and a web address as a QR code; "text" prints the
same two values as plain texts in their place."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples"))
import make_examples  # noqa: E402


def address(r):
    return ["Firma %d GmbH" % r, "Frau Erika Musterfrau", "Musterstraße %d" % r, "%05d Musterstadt" % (10000 + r % 90000)]


folder = sys.argv[1]
rows = next((int(word) for word in sys.argv[2:] if word.isdigit()), 0)
variant = next((word for word in sys.argv[2:] if word in ("text", "barcodes")), "")
os.chdir(folder)
form = make_examples.Form(startY=15, labelWidth=700, labelHeight=370, countAcross=3, countDown=8)
form.slot(1, x=60, y=60)
form.slot(2, x=60, y=110, weight=700)
form.slot(3, x=60, y=160)
form.slot(4, x=60, y=210)
form.slot(40, x=25, y=25, param2=675, param3=345, param4=2)
form.slot(45, x=60, y=280, param2=640, param3=280, param4=1)
if variant:
    barcodes = variant == "barcodes"
    form.slot(5, x=60, y=295, size=60, param1="#Strichcode(CODE128,450,50)" if barcodes else "")
    form.slot(6, x=500, y=60, size=60, param1="#Strichcode(QR,150)" if barcodes else "")
form.save("labels.frm")
# The same labels with a sender of two lines from a text file.
form.slot(60, x=400, y=60, param1="absender.txt", param2=40)
form.save("labels_file.frm")
make_examples.write("absender.txt", ["Kontor Hansen", "Speicherstadt 4"])
lines = ["Version 1.1", "", "", "", ""]
for r in range(1, 1001):
    lines += address(r)
    lines += ["K-%04d" % r, "https://example.de/kunde/%04d" % r]
    lines += [""] * 14
make_examples.write("labels.dat", lines)
if rows:
    with open("labels.csv", "w", encoding="utf-8", newline="") as csv:
        for r in range(1, rows + 1):
            csv.write(";".join(address(r)) + "\r\n")
