/*
 * Answers message boxes and file dialogs as a user would, with a handler armed before each
 * blocking call. The message box takes its captions as one string split at "|" and returns the
 * place of the chosen button, counted from one. The file dialog tests poll for the dialog with a
 * timer, read its state, accept it and check the returned path. They also change or observe the
 * working directory of the whole process, so they save it first and put it back at the end.
 */
#include <QAbstractProxyModel>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <string>

#include "qt/qt_ui_fixture.h"

namespace orv::testing {
namespace {

class MessageBoxTest : public QtUiTest {};

TEST_F(MessageBoxTest, ButtonsStandInTheGivenOrderAndTheClickedOneCountsFromOne) {
    QStringList captions;
    QString text;
    bool secondIsDefault = false;
    onNextMessageBox([&](QMessageBox& box) {
        text = box.text();
        const auto buttons = buttonsLeftToRight(box);
        for (QPushButton* button : buttons) captions << button->text();
        secondIsDefault = box.defaultButton() == buttons.at(1);
        buttons.at(2)->click();
    });

    // The bar in the message becomes a line break, while in the last string it separates captions
    // and leaves their spaces alone. The 2 is the default button counted from one, hence index 1
    // in the handler; the click on index 2, "Daten", answers 3.
    const int answer = ui_.messageBox(MessageIcon::Exclamation, "Wollen Sie|noch sichern? & mehr", 2,
                                      "Nein| Alle |Daten|Formular|Artikel|Abbruch");

    EXPECT_EQ(answer, 3);
    EXPECT_EQ(captions, (QStringList{"Nein", " Alle ", "Daten", "Formular", "Artikel", "Abbruch"}));
    EXPECT_EQ(text, QStringLiteral("Wollen Sie\nnoch sichern? & mehr"));
    EXPECT_TRUE(secondIsDefault);
}

TEST_F(MessageBoxTest, NeitherEscapeNorTheCloseBoxEndItWithoutAnAnswer) {
    bool stillOpen = false;
    QString caption;
    onNextMessageBox([&](QMessageBox& box) {
        QTest::keyClick(&box, Qt::Key_Escape);
        box.close();
        // Lets pending events run, so that a close carried out late would still be seen by the
        // check of visibility.
        QApplication::processEvents();
        stillOpen = box.isVisible();
        caption = buttonsLeftToRight(box).at(0)->text();
        // Only a real click ends this box, as it has no button that stands for refusing.
        buttonsLeftToRight(box).at(0)->click();
    });

    EXPECT_EQ(ui_.messageBox(MessageIcon::Information, "Fertig", 1, " Ok "), 1);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(caption, QStringLiteral(" Ok "));
}

// Escape, and the close box as well, answer with the button that changes
// nothing: "Abbruch" before "Nein", whatever the default button.
TEST_F(MessageBoxTest, EscapeAndTheCloseBoxAnswerAbbruchElseNein) {
    // One box: its captions, the way it is dismissed, and the expected place counted from one.
    struct Case {
        const char* buttons;
        bool closeBox;
        int answer;
    };
    // The long rows hold both words: "Nein" stands first, yet "Abbruch" at place 6 is the answer.
    // In the first two rows "Nein" at place 2 is all there is.
    const Case cases[] = {
        {" Ja |Nein", false, 2},
        {"Ja|Nein", true, 2},
        {"Nein|Alle|Daten|Formular|Artikel|Abbruch", false, 6},
        {"Nein|Alle|Daten|Formular|Artikel|Abbruch", true, 6},
        {"Import|Export|Abbruch", false, 3},
        {" Ok |Abbruch", true, 2},
    };
    for (const Case& c : cases) {
        onNextMessageBox([&c](QMessageBox& box) {
            if (c.closeBox) {
                box.close();
            } else {
                QTest::keyClick(&box, Qt::Key_Escape);
            }
            QApplication::processEvents();
            // This click answers 1, which no case expects, so a box that ignored the key fails its
            // check instead of blocking the test.
            if (box.isVisible()) buttonsLeftToRight(box).at(0)->click();  // it did not answer
        });
        EXPECT_EQ(ui_.messageBox(MessageIcon::Question, "?", 1, c.buttons), c.answer)
            << c.buttons << (c.closeBox ? " (close box)" : " (Escape)");
    }
}

TEST_F(MessageBoxTest, AnAmpersandInACaptionShowsAsItself) {
    QString caption;
    onNextMessageBox([&](QMessageBox& box) {
        caption = buttonsLeftToRight(box).at(0)->text();
        buttonsLeftToRight(box).at(0)->click();
    });
    ui_.messageBox(MessageIcon::Question, "?", 1, "K&M");
    // Qt takes a single ampersand in a button text as the mark of a shortcut letter and shows a
    // doubled one as itself. The message text of a box needs no doubling.
    EXPECT_EQ(caption, QStringLiteral("K&&M"));
}

TEST(FileDialogTest, StartsInTheGivenDirectoryWithThePatternAndFollowsTheChoice) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    // Canonical, because the temporary folder may be reached through a symbolic link and the paths
    // are compared as text below.
    const QString start = QDir(directory.path()).canonicalPath();
    const QString before = QDir::currentPath();
    QString title;
    QString shownDirectory;
    QStringList filters;
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [&, timer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        timer->deleteLater();
        timer->stop();
        title = dialog->windowTitle();
        shownDirectory = dialog->directory().canonicalPath();
        filters = dialog->nameFilters();
        // accept is protected in QFileDialog but public in QDialog; being virtual, the call
        // through the base still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    timer->start(10);

    // The first path gives the folder and, in its last part, the filter; the second is the
    // proposed name, returned here joined to the folder.
    const std::string chosen = ui().chooseFile(FileDialogMode::Save, start.toStdString() + "/*.frm", "neu.frm");

    EXPECT_EQ(title, QStringLiteral("Fileselect"));
    EXPECT_EQ(shownDirectory, start);
    EXPECT_EQ(filters, (QStringList{"*.frm", "Alle Dateien (*)"}));
    EXPECT_EQ(chosen, start.toStdString() + "/neu.frm");
    // A confirmed choice moves the process into the folder of the file, so the old directory has
    // to be restored.
    EXPECT_EQ(QDir::currentPath(), start);
    QDir::setCurrent(before);
}

// A load opens an existing file, filtered by the proposed pattern, and lists
// the files with German dates.
TEST(FileDialogTest, ALoadOpensWithTheProposedPatternAndGermanDates) {
    QTemporaryDir directory;
    const QString start = QDir(directory.path()).canonicalPath();
    QFile file(start + QStringLiteral("/kunden.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Version 1.1\r\n");
    file.close();
    const QString before = QDir::currentPath();
    // The call below names no folder, so the dialog starts in the current one.
    QDir::setCurrent(start);
    bool opening = false;
    QStringList filters;
    QString date;
    // Until the dialog has closed: a choice made before the folder has been
    // read may be refused with a message, and is made again.
    QTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Looked for first, since a refusal lies in front of the file dialog. It is dismissed here
        // and the next tick tries the choice again.
        if (auto* refusal = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            refusal->accept();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        QAbstractProxyModel* shown = dialog->proxyModel();
        const auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        // The first row below the folder being shown; the index is invalid as long as no row has
        // been loaded.
        const QModelIndex folder = shown && list ? shown->index(0, 0, list->rootIndex()) : QModelIndex();
        // Waits for 299 ticks of 10 ms, about three seconds. From the 300th on it proceeds without
        // a row, so the date stays empty and its check fails rather than the test waiting forever.
        if (!folder.isValid() && ++ticks < 300) return;  // the folder is still being read
        opening = dialog->acceptMode() == QFileDialog::AcceptOpen && dialog->fileMode() == QFileDialog::ExistingFile;
        filters = dialog->nameFilters();
        // Column 3 of Qt's file system model holds the date of the last change.
        if (folder.isValid()) date = shown->data(folder.siblingAtColumn(3)).toString();
        // Typed: a selection sets the name box only while another control has the focus.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            name->setText(QStringLiteral("kunden.dat"));
        }
        static_cast<QDialog*>(dialog)->accept();
    });
    timer.start(10);

    // Here the proposed name is itself a pattern and becomes the filter, in place of the "*.*"
    // given first.
    const std::string chosen = ui().chooseFile(FileDialogMode::Open, "*.*", "*.dat");

    EXPECT_TRUE(opening);
    EXPECT_EQ(filters, (QStringList{"*.dat", "Alle Dateien (*)"}));
    // Day, month and a year of two digits, then the time, in the form 05.03.24 14:07.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$")).match(date).hasMatch())
        << date.toStdString();
    EXPECT_EQ(chosen, start.toStdString() + "/kunden.dat");
    QDir::setCurrent(before);
}

}  // namespace
}  // namespace orv::testing
