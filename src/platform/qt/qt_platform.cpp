/*
 * Starts the Qt application and hands out its user interface, clock, files, fonts, printing and
 * sound as one bundle of services. createPlatform builds the one object that owns them; its
 * constructor names the application and loads the toolkit's translation before a caller can ask
 * for a service. A window's image travels from the text window through a memory buffer into the
 * file system.
 */
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/platform_factory.h"
#include "platform/posix_file_system.h"
#include "platform/qt/qt_clock.h"
#include "platform/qt/qt_cp1252.h"
#include "platform/qt/qt_font_dialog.h"
#include "platform/qt/qt_text_window.h"
#include "platform/qt/qt_ui.h"
#include "text/translate.h"

namespace orv {
namespace {

// The application object comes first and goes last: every widget lives
// within its lifetime.
class QtPlatform : public Platform {
public:
    QtPlatform(int& argc, char** argv) : application_(argc, argv) {
        QCoreApplication::setApplicationName(QStringLiteral("orvanti"));
        QCoreApplication::setOrganizationName(QStringLiteral("orvanti"));
        QGuiApplication::setDesktopFileName(QStringLiteral("orvanti"));
        // Only the program's exit prompt ends it, never the last closed window.
        QApplication::setQuitOnLastWindowClosed(false);
        // The toolkit's own dialogs speak the program's language where their
        // translation is installed.
        const QString language = QString::fromStdString(shownLanguage());
        // load returns false where no such translation is found; the toolkit's dialogs then keep
        // Qt's built-in English.
        if (translator_.load(QStringLiteral("qtbase_") + language,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&translator_);
        }
    }

    std::optional<std::string> saveWindowImage(int window, const std::string& path) override {
        QtTextWindow* shown = ui_.textWindow(window);
        if (!shown) return orv::tr(u8"Das Fenster ist nicht offen.");
        QByteArray image;
        QBuffer buffer(&image);
        buffer.open(QIODevice::WriteOnly);
        // The PNG is built in memory first, so a failed encoding leaves the target file untouched.
        if (!shown->buffer().save(&buffer, "PNG")) return orv::tr(u8"Das Bild konnte nicht erzeugt werden.");
        return files_.replaceFile(path, std::string_view(image.constData(), static_cast<std::size_t>(image.size())));
    }

    Services services() override {
        return Services{ui_, ui_, ui_, ui_, ui_, clock_, files_, fonts_, *printing_, *sound_};
    }

private:
    QApplication application_;
    QTranslator translator_;
    QtUi ui_;
    QtClock clock_;
    PosixFileSystem files_;
    QtFontDialog fonts_;
    // services() dereferences this pointer and sound_ without a check, so both factories must
    // return an object.
    std::unique_ptr<Printing> printing_ = createSystemPrinting();
    std::unique_ptr<Sound> sound_ = createSystemSound();
};

}  // namespace

// QApplication keeps the reference to argc, so the caller's argc and argv must outlive the
// platform.
std::unique_ptr<Platform> createPlatform(int& argc, char** argv) { return std::make_unique<QtPlatform>(argc, argv); }

}  // namespace orv
