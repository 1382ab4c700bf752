#!/usr/bin/env python3
"""Writes the bundled example files of ORVANTI in the program's own formats:
Windows-1252 text, one value per line, CR LF line ends.

    default.frm / default.dat / default.art   A4 address labels, 3 x 8, and the customers
    rechnung.frm                              an invoice with article lines, totals and a
                                              self-incrementing invoice number
    liste.frm                                 the addresses as a list
    artikel.frm / artikel.dat                 article labels with EAN-13, Code 128, QR and
                                              Data Matrix codes

Run it from this folder after changing it; the files it writes are committed."""

FIELD_SLOTS = 69


def write(name, lines):
    with open(name, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp1252"))


def number(value):
    return str(int(value)) if float(value).is_integer() else str(value)


class Form:
    TEXT = {"designation": 1, "x": 2, "y": 3, "across": 4, "down": 5, "gapx": 6, "gapy": 7,
            "param1": 8, "angle": 9, "font": 10, "once": 12, "align": 13, "param2": 14,
            "param3": 15, "param4": 16}
    FONT = {"italic": 1, "underline": 2, "weight": 4, "family": 6, "colour": 7, "pitch": 9, "size": 10}
    SETTINGS = {"calibrationX": 1, "calibrationY": 2, "startX": 3, "startY": 4, "lineSpacing": 5,
                "labelWidth": 6, "labelHeight": 7, "countAcross": 8, "countDown": 9, "gapAcross": 10,
                "gapDown": 11, "listOutput": 15}

    def __init__(self, **settings):
        self.settings = [""] * 20
        for key, value in settings.items():
            self.settings[self.SETTINGS[key] - 1] = str(value)
        self.texts = [[""] * 25 for _ in range(FIELD_SLOTS)]
        self.fonts = [[0] * 15 for _ in range(FIELD_SLOTS)]
        for slot in range(FIELD_SLOTS):
            self.texts[slot][self.TEXT["font"] - 1] = "Arial"
            self.texts[slot][self.TEXT["once"] - 1] = "aus"
            self.texts[slot][self.TEXT["align"] - 1] = "links"
            self.fonts[slot][self.FONT["weight"] - 1] = 400
            self.fonts[slot][self.FONT["family"] - 1] = 32
            self.fonts[slot][self.FONT["pitch"] - 1] = 2
            self.fonts[slot][self.FONT["size"] - 1] = 100

    def slot(self, slot, **values):
        for key, value in values.items():
            if key in self.TEXT:
                self.texts[slot - 1][self.TEXT[key] - 1] = str(value)
            else:
                self.fonts[slot - 1][self.FONT[key] - 1] = value

    def save(self, name):
        lines = ["Version 1.11", "", "", "", ""] + self.settings
        for slot in range(FIELD_SLOTS):
            lines += self.texts[slot] + [number(v) for v in self.fonts[slot]]
        write(name, lines)


DESIGNATIONS = ["Firma", "Name", "Straße", "PLZ", "Ort", "Telefon", "E-Mail", "Kundennr.", "Bestellung"]

CUSTOMERS = [
    ("Bäckerei Sonnenkorn", "Frau Helga Brandt", "Mühlenweg 12", "20095", "Hamburg", "040 3344120"),
    ("", "Herrn Jürgen Albers", "Lindenallee 7", "28195", "Bremen", "0421 556781"),
    ("Tischlerei Holzwerk GmbH", "Herrn Markus Feld", "Am Sägewerk 3", "24103", "Kiel", "0431 998812"),
    ("Praxis Dr. Özdemir", "Frau Dr. Aylin Özdemir", "Schloßstraße 41", "30159", "Hannover", "0511 221904"),
    ("", "Frau Ingrid Wöhler", "Kirchplatz 2", "23552", "Lübeck", "0451 703355"),
    ("Blumen Krause", "Herrn Thomas Krause", "Marktstraße 18", "18055", "Rostock", "0381 455612"),
    ("Weingut Rebenhang", "Frau Sabine Lechner", "Weinbergstraße 5", "55116", "Mainz", "06131 238870"),
    ("", "Herrn Peter Schäfer", "Gartenstraße 27a", "34117", "Kassel", "0561 771230"),
    ("Fahrradladen Speiche", "Herrn Lukas Becker", "Bahnhofstraße 9", "49074", "Osnabrück", "0541 330098"),
    ("Kanzlei Hofmann & Partner", "Frau Dr. Claudia Hofmann", "Domplatz 1", "48143", "Münster", "0251 480021"),
    ("", "Frau Elisabeth Groß", "Rosenstraße 14", "33602", "Bielefeld", "0521 664410"),
    ("Buchhandlung Seitenwind", "Herrn Felix Wagner", "Universitätsstraße 22", "44789", "Bochum", "0234 908876"),
    ("Metzgerei Hübner", "Herrn Karl Hübner", "Hauptstraße 63", "45127", "Essen", "0201 239945"),
    ("", "Herrn Dieter Krüger", "Am Stadtpark 8", "40210", "Düsseldorf", "0211 870043"),
    ("Café Zuckerstück", "Frau Anna Lorenz", "Altmarkt 5", "01067", "Dresden", "0351 495518"),
    ("Optik Klarblick", "Herrn Stefan Vogel", "Grimmaische Straße 16", "04109", "Leipzig", "0341 998123"),
    ("", "Frau Monika Fröhlich", "Goethestraße 30", "99423", "Weimar", "03643 55617"),
    ("Malerbetrieb Farbenfroh", "Herrn Uwe Schneider", "Industriestraße 11", "90402", "Nürnberg", "0911 443320"),
    ("Hofladen Grünwiese", "Frau Theresa Maier", "Dorfstraße 4", "86150", "Augsburg", "0821 567002"),
    ("", "Herrn Andreas Huber", "Leopoldstraße 77", "80802", "München", "089 33991177"),
    ("Schreibwaren Feder", "Frau Julia König", "Königstraße 45", "70173", "Stuttgart", "0711 229054"),
    ("Autohaus Süd", "Herrn Michael Weiß", "Zeppelinstraße 120", "89073", "Ulm", "0731 140078"),
    ("", "Frau Gabriele Schmitt", "Kaiserstraße 19", "76133", "Karlsruhe", "0721 913346"),
    ("Reisebüro Fernweh", "Frau Nina Bauer", "Hauptstraße 101", "69117", "Heidelberg", "06221 660021"),
    ("Druckerei Lettern", "Herrn Oliver Roth", "Gutenbergplatz 2", "65185", "Wiesbaden", "0611 385509"),
    ("", "Herrn Wolfgang Keller", "Bergstraße 6", "60311", "Frankfurt am Main", "069 21988704"),
    ("Eisenwaren Nagel", "Herrn Bernd Nagel", "Schmiedgasse 3", "54290", "Trier", "0651 447219"),
    ("Musikschule Tonleiter", "Frau Katrin Sommer", "Mozartstraße 8", "66111", "Saarbrücken", "0681 932210"),
    ("", "Frau Ursula Jäger", "Waldweg 21", "53111", "Bonn", "0228 630095"),
    ("Kaffeerösterei Bohne", "Herrn Jan Petersen", "Hafenstraße 33", "50667", "Köln", "0221 2577310"),
]

ORDERS = {1: "#Artikel(1*2+3*4)", 3: "#Artikel(2*10+4+6*2)", 7: "#Artikel(5*6)", 10: "#Artikel(3*20+1)"}


def save_data():
    lines = ["Version 1.1", "", "", "", ""]
    for k, (firm, name, street, postcode, town, phone) in enumerate(CUSTOMERS, start=1):
        mail = name.split()[-1].lower().translate(str.maketrans({"ä": "ae", "ö": "oe", "ü": "ue", "ß": "ss"}))
        record = [firm, name, street, postcode, town, phone, mail + "@example.de", "K-%04d" % (1000 + k),
                  ORDERS.get(k, "")]
        lines += record + [""] * (20 - len(record))
    write("default.dat", lines)


def save_label_form():
    # Avery-sized A4 labels: 3 x 8 of 70 x 37 mm, the sheet's 1.5 mm rest above.
    form = Form(startY=15, labelWidth=700, labelHeight=370, countAcross=3, countDown=8, gapAcross=0, gapDown=0)
    for slot, designation in enumerate(DESIGNATIONS, start=1):
        form.slot(slot, designation=designation)
    form.slot(20, param1="Kontor Hansen · Speicherstadt 4 · 20457 Hamburg", x=60, y=45, size=60, underline=1)
    form.slot(1, x=60, y=110, size=100)
    form.slot(2, x=60, y=150, size=100, weight=700)
    form.slot(3, x=60, y=200, size=100)
    form.slot(4, x=60, y=250, size=100, weight=700)
    form.slot(5, x=190, y=250, size=100, weight=700)
    form.slot(40, x=25, y=25, param2=675, param3=345, param4=2, param1="", colour=0x808080)
    form.save("default.frm")


def save_invoice_form():
    form = Form(labelWidth=2100, labelHeight=2970, countAcross=1, countDown=1)
    for slot, designation in enumerate(DESIGNATIONS, start=1):
        form.slot(slot, designation=designation)
    # Letterhead and sender.
    form.slot(20, param1="Kontor Hansen", x=1300, y=150, size=200, weight=700)
    form.slot(21, param1="Speicherstadt 4 · 20457 Hamburg · Tel. 040 123456", x=1300, y=260, size=75)
    form.slot(22, param1="Kontor Hansen · Speicherstadt 4 · 20457 Hamburg", x=200, y=480, size=70, underline=1)
    form.slot(40, x=1250, y=100, param2=1990, param3=330, param4=3, colour=0x996633)
    # The recipient.
    form.slot(1, x=200, y=560, size=110)
    form.slot(2, x=200, y=620, size=110)
    form.slot(3, x=200, y=680, size=110)
    form.slot(4, x=200, y=760, size=110, weight=700)
    form.slot(5, x=330, y=760, size=110, weight=700)
    # Number, date, customer; the number counts up with every invoice printed.
    form.slot(23, param1="Rechnung Nr. #Add (2026100,1)", x=200, y=1000, size=140, weight=700)
    form.slot(24, param1="Hamburg, den #Datum", x=1900, y=1000, size=100, align="rechts")
    form.slot(25, param1="Kundennummer: #Kundennr.", x=200, y=1080, size=100)
    # Column heads, a rule, the article lines of field 9 and the totals.
    form.slot(26, param1="Menge", x=180, y=1220, size=90, weight=700)
    form.slot(27, param1="Artikel", x=450, y=1220, size=90, weight=700)
    form.slot(28, param1="Einzelpreis", x=1330, y=1220, size=90, weight=700)
    form.slot(29, param1="Betrag", x=1760, y=1220, size=90, weight=700)
    form.slot(45, x=180, y=1290, param2=1900, param3=1290, param4=2)
    form.slot(9, x=200, y=1330, size=100)
    form.slot(46, x=1300, y=2000, param2=1900, param3=2000, param4=2)
    form.slot(30, param1="Summe netto:", x=1300, y=2040, size=100)
    form.slot(31, param1="#Summe(D9) EUR", x=1900, y=2040, size=100, align="rechts")
    form.slot(32, param1="zzgl. 19 % USt.:", x=1300, y=2100, size=100)
    form.slot(33, param1="#Summe(D9P19-D9) EUR", x=1900, y=2100, size=100, align="rechts")
    form.slot(34, param1="Rechnungsbetrag:", x=1300, y=2180, size=110, weight=700)
    form.slot(35, param1="#Summe(D9P19) EUR", x=1900, y=2180, size=110, weight=700, align="rechts")
    form.slot(36, param1="Zahlbar innerhalb von 14 Tagen ohne Abzug. Vielen Dank für Ihren Auftrag!",
              x=200, y=2400, size=100, italic=1)
    form.save("rechnung.frm")


def save_list_form():
    form = Form(startY=250, lineSpacing=55, listOutput="an", startX=150)
    for slot, designation in enumerate(DESIGNATIONS, start=1):
        form.slot(slot, designation=designation)
    form.slot(20, param1="Kundenliste · Stand #Datum", x=150, y=120, size=140, weight=700, once="an")
    form.slot(21, param1="Name", x=150, y=200, size=90, weight=700, once="an")
    form.slot(22, param1="Straße", x=750, y=200, size=90, weight=700, once="an")
    form.slot(23, param1="PLZ Ort", x=1250, y=200, size=90, weight=700, once="an")
    form.slot(24, param1="Kundennr.", x=1750, y=200, size=90, weight=700, once="an")
    form.slot(2, x=0, y=10, size=90)
    form.slot(3, x=600, y=10, size=90)
    form.slot(4, x=1100, y=10, size=90)
    form.slot(5, x=1230, y=10, size=90)
    form.slot(8, x=1600, y=10, size=90)
    form.save("liste.frm")


ARTICLES = [
    ("1", "Versandetiketten 70 x 37 mm, 100 Blatt", "18.90", "10", "42"),
    ("2", "Adressaufkleber transparent, 25 Blatt", "9.49", "5", "60"),
    ("3", "Ordnerrücken-Etiketten, 10 Blatt", "4.25", "10", "85"),
    ("4", "Laserdrucker-Papier A4, 500 Blatt", "6.99", "20", "120"),
    ("5", "Thermo-Rollenetiketten 57 mm", "12.50", "8", "30"),
    ("6", "Beschriftungsband schwarz auf weiß", "14.80", "5", "16"),
]


def save_articles():
    lines = ["Version 1.1", "aus", "2,5", "", ""]
    # Quantity ends at 28 mm, number ends at 38 mm, name from 45 mm, prices end at 155 and 190 mm.
    lines += ["280", "1550", "380", "450", "1900", "55", "", "", "", ""]
    for row in range(300):
        article = [""] * 15
        if row < len(ARTICLES):
            number, name, price, threshold, stock = ARTICLES[row]
            article[:5] = [number, name, price, threshold, stock]
            article[5] = "1"  # credited to account 1, "Erlöse"
        lines += article
    accounts = [("1", "Erlöse", "0", "EUR"), ("2", "Kasse", "250", "EUR")]
    for row in range(50):
        account = [""] * 15
        if row < len(accounts):
            number, name, balance, unit = accounts[row]
            account[0], account[1], account[2], account[7] = number, name, balance, unit
            account[12] = balance  # "Bestand neu", as the program computes it
        lines += account
    write("default.art", lines)


def check_digit(digits):
    """The check digit of EAN, UPC and ITF numbers: weights 3 and 1 from the right."""
    total = sum(int(d) * (3 if i % 2 == 0 else 1) for i, d in enumerate(reversed(digits)))
    return str((10 - total % 10) % 10)


ARTICLE_DESIGNATIONS = ["Artnr", "Bezeichnung", "Preis", "EAN", "Internet", "Charge"]


def article_records():
    """One label record per article: number, name, price, EAN-13 (in-store prefix 20), web address, batch."""
    records = []
    for number, name, price, _, _ in ARTICLES:
        article = "1000%s" % number
        ean = "20%010d" % int(article)
        records.append([article, name, price.replace(".", ",") + " EUR", ean + check_digit(ean),
                        "https://example.de/artikel/" + article, "CH-2026-%04d" % (400 + int(number))])
    return records


def save_article_labels():
    lines = ["Version 1.1", "", "", "", ""]
    for record in article_records():
        lines += record + [""] * (20 - len(record))
    write("artikel.dat", lines)
    # A4 in 2 x 4 labels of 105 x 74 mm.
    form = Form(labelWidth=1050, labelHeight=742, countAcross=2, countDown=4, gapAcross=0, gapDown=0)
    for slot, designation in enumerate(ARTICLE_DESIGNATIONS, start=1):
        form.slot(slot, designation=designation)
    form.slot(2, x=60, y=50, size=100, weight=700)
    form.slot(3, x=60, y=120, size=160, weight=700)
    # A data slot whose text before the value is the marker encodes the value...
    form.slot(4, param1="#Strichcode(EAN13,400,200)", x=90, y=260, size=90)
    form.slot(1, param1="#Strichcode(CODE128,450,110)", x=90, y=560)
    # ... a fixed text encodes what follows the marker, designations and all.
    form.slot(20, param1="#Strichcode(QR,270) #Internet", x=720, y=60)
    form.slot(21, param1="#Strichcode(DATAMATRIX,180) #Artnr/#Charge", x=765, y=420)
    form.slot(22, param1="Art.-Nr. #Artnr · Charge #Charge", x=90, y=680, size=70)
    form.slot(40, x=20, y=20, param2=1030, param3=722, param4=1, colour=0xC0C0C0)
    form.save("artikel.frm")


if __name__ == "__main__":
    save_label_form()
    save_data()
    save_articles()
    save_invoice_form()
    save_list_form()
    save_article_labels()
