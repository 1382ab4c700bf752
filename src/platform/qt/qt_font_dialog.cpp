/*
 * Shows Qt's font dialog and a colour button in one modal window and converts between the
 * program's LogicalFont, sizes in tenths of a point and Colour, and Qt's QFont and QColor.
 * chooseFont resolves the requested face to an installed family, builds the start font from it,
 * runs the dialog and writes the result over a copy of the request. The family and size noted
 * before the dialog runs tell a user's change from a substitution or rounding by Qt.
 */
#include "platform/qt/qt_font_dialog.h"
#include "platform/qt/qt_font_family.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/qt_cp1252.h"
#include "text/translate.h"

namespace orv {
namespace {

// Qt does not tell a face's family class; fixed pitch and the usual words
// in face names come closest.
int familyOf(const QString& family) {
    // Pitch is tested before the name, so "DejaVu Sans Mono" counts as ModernFamily although its
    // name contains "Sans".
    if (QFontDatabase::isFixedPitch(family)) return ModernFamily;
    const auto names = [&family](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(), [&family](const char* word) {
            return family.contains(QLatin1String(word), Qt::CaseInsensitive);
        });
    };
    // The order matters: "MS Sans Serif" contains both "Sans" and "Serif" and must be caught here,
    // before the test for RomanFamily.
    if (names({"Sans", "Arial", "Helvetica", "Gothic"})) return SwissFamily;
    if (names({"Serif", "Roman", "Times"})) return RomanFamily;
    if (names({"Script", "Hand", "Chancery"})) return ScriptFamily;
    return AnyFamily;
}

// QFontInfo reports the family Qt really matched, not the one asked for; the style hint steers the
// choice of a substitute when the face is not installed.
QString resolvedFamily(const LogicalFont& font) {
    QFont wanted(fromCp1252(font.face));
    wanted.setStyleHint(styleHintOf(font.pitchAndFamily));
    return QFontInfo(wanted).family();
}

QFont startFont(const FontRequest& request, const QString& family) {
    const LogicalFont& logical = request.font;
    QFont font(family);
    // The request counts tenths of a point, so 105 becomes 10.5. Zero or less keeps Qt's default
    // size.
    if (request.pointSize > 0) font.setPointSizeF(request.pointSize / 10.0);
    // Weight 0 stands for no preference and becomes 400, the normal weight; the clamp keeps to the
    // range QFont accepts.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(logical.weight == 0 ? 400 : logical.weight, 1, 1000)));
    font.setItalic(logical.italic);
    font.setUnderline(logical.underline);
    font.setStrikeOut(logical.strikeOut);
    // A style the family does not have would select its first one; weight
    // and italics choose better then.
    const QString style = fromCp1252(request.styleName);
    if (QFontDatabase::styles(family).contains(style)) font.setStyleName(style);
    return font;
}

class FontAndColourDialog : public QDialog {
public:
    FontAndColourDialog(const QFont& start, QColor colour, QWidget* owner)
        : QDialog(owner),
          fonts_(new QFontDialog(this)),
          colourButton_(new QPushButton(fromCp1252(orv::tr(u8"Farbe ...")))),
          colour_(colour) {
        setWindowTitle(fromCp1252(orv::tr(u8"Schriftart")));
        // A QDialog is a window of its own even with a parent; as a plain widget it can sit in the
        // layout below.
        fonts_->setWindowFlags(Qt::Widget);
        fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        fonts_->setSizeGripEnabled(false);
        fonts_->setCurrentFont(start);
        // Return in its lists and Escape end the embedded dialog: they end this one.
        connect(fonts_, &QDialog::finished, this, &QDialog::done);

        connect(colourButton_, &QPushButton::clicked, this, [this] { chooseColour(); });
        showColour();
        auto* colourRow = new QHBoxLayout;
        colourRow->addWidget(new QLabel(fromCp1252(orv::tr(u8"Farbe:"))));
        colourRow->addWidget(colourButton_);
        colourRow->addStretch();

        auto* buttons = new QDialogButtonBox;
        buttons->addButton(fromCp1252(orv::tr(u8"Ok")), QDialogButtonBox::AcceptRole)->setDefault(true);
        buttons->addButton(fromCp1252(orv::tr(u8"Abbrechen")), QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        // The label, the colour button and the button box were made without a parent; adding them
        // to this dialog's layout makes the dialog their owner.
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(fonts_);
        layout->addLayout(colourRow);
        layout->addWidget(buttons);
    }

    QFont font() const { return fonts_->currentFont(); }
    QColor colour() const { return colour_; }

private:
    void chooseColour() {
        QColorDialog picker(colour_, this);
        picker.setWindowTitle(fromCp1252(orv::tr(u8"Farbe")));
        picker.setOption(QColorDialog::DontUseNativeDialog);
        // A cancelled picker leaves the colour, the swatch and the sample text as they were.
        if (picker.exec() != QDialog::Accepted) return;
        colour_ = picker.selectedColor();
        showColour();
    }

    // On the button and in the font dialog's sample text.
    void showColour() {
        QPixmap swatch(colourButton_->iconSize());
        swatch.fill(colour_);
        colourButton_->setIcon(QIcon(swatch));
        // The sample field is found by Qt's internal object name. If there is none, the colour
        // shows on the button alone.
        if (auto* sample = fonts_->findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"))) {
            QPalette palette = sample->palette();
            palette.setColor(QPalette::Text, colour_);
            sample->setPalette(palette);
        }
    }

    QFontDialog* fonts_;
    QPushButton* colourButton_;
    QColor colour_;
};

}  // namespace

FontChoice QtFontDialog::chooseFont(const FontRequest& request) {
    const QString startFamily = resolvedFamily(request.font);
    FontAndColourDialog dialog(startFont(request, startFamily), colourOf(request.colour), QApplication::activeWindow());
    // Read back from the embedded dialog rather than from the request, and before the user can
    // change it, so that any rounding is already included.
    const int shownSize = dialog.font().pointSize();
    if (dialog.exec() != QDialog::Accepted) return {};

    const QFont chosen = dialog.font();
    FontChoice choice;
    choice.confirmed = true;
    LogicalFont& font = choice.font;
    // Kept family: the face keeps its name, family and character set; the
    // dialog knows nothing of width, escapement and orientation.
    font = request.font;
    if (chosen.family() != startFamily) {
        // Cut after the conversion, so the limit counts Windows-1252 bytes, one for each
        // character.
        font.face = toCp1252(chosen.family()).substr(0, FaceNameLimit);
        // Only the family bits are set here; the pitch bits of the request are dropped along with
        // its face.
        font.pitchAndFamily = familyOf(chosen.family());
        font.charSet = 0;
    }
    // Height is ascent plus descent of the chosen font, and it replaces the requested height even
    // when family and size were kept.
    font.height = QFontMetrics(chosen).height();
    font.weight = chosen.weight();
    // Oblique faces count as italic too.
    font.italic = chosen.style() != QFont::StyleNormal;
    font.underline = chosen.underline();
    font.strikeOut = chosen.strikeOut();
    const QColor colour = dialog.colour();
    choice.colour = rgb(colour.red(), colour.green(), colour.blue());
    // A request of 105 comes back as 105 if the shown size was left alone, whichever whole number
    // that was; picking 12 points gives 12 * 10 = 120.
    const bool sizeKept = request.pointSize > 0 && chosen.pointSize() == shownSize;
    choice.pointSize = sizeKept ? request.pointSize : qRound(chosen.pointSizeF() * 10);
    // A font chosen without an explicit style name gets one that Qt derives from its weight and
    // slant.
    const QString style = chosen.styleName().isEmpty() ? QFontDatabase::styleString(chosen) : chosen.styleName();
    choice.styleName = toCp1252(style);
    return choice;
}

}  // namespace orv
