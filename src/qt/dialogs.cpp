#include "qt/dialogs.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include "qt/style.h"

namespace qtfront {

platform::Answer QtDialogs::message(const std::string& text, platform::Buttons buttons, const std::string& title) {
    if (beforeShow) beforeShow();
    const bool question = buttons == platform::Buttons::YesNo;
    QMessageBox box(parent);
    box.setWindowTitle(toQString(title));
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text));
    if (question) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Closing the box without choosing reads as "No".
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    if (!question) return platform::Answer::Ok;
    return result == QMessageBox::Yes ? platform::Answer::Yes : platform::Answer::No;
}

std::string QtDialogs::input(const std::string& prompt, const std::string& title,
                             const std::string& defaultText) {
    if (beforeShow) beforeShow();
    QInputDialog box(parent);
    box.setWindowTitle(QString::fromUtf8(title.empty() ? platform::kTitle : title.c_str()));
    box.setWindowModality(Qt::ApplicationModal);
    box.setInputMode(QInputDialog::TextInput);
    box.setLabelText(toQString(prompt));
    // Prompts are plain text: a "<" in one must not start markup.
    if (auto* label = box.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
    box.setTextValue(QString::fromStdString(defaultText));
    if (box.exec() != QDialog::Accepted) return {};
    return box.textValue().toStdString();
}

}  // namespace qtfront
