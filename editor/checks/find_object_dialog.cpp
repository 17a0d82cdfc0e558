#include "find_object_dialog.h"

#include "common/whole_number_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dm {

TFindObject::TFindObject(Prompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts), edit1_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Find Object"));
    auto* label1 = new QLabel(QStringLiteral("Object Nr:"), this);
    label1->setGeometry(12, 16, 70, 20);
    edit1_->setGeometry(84, 14, 80, 24);
    auto* button1 = new QPushButton(QStringLiteral("Find"), this);
    button1->setGeometry(176, 13, 75, 25);
    button1->setDefault(true);
    connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    setFixedSize(263, 52);
}

std::optional<std::int32_t> TFindObject::askObjectNumber() {
    number_.reset();
    exec();
    return number_;
}

void TFindObject::showEvent(QShowEvent* event) {
    edit1_->clear();
    edit1_->setFocus();
    QDialog::showEvent(event);
}

void TFindObject::Button1Click() {
    const std::string text = edit1_->text().toStdString();
    const std::optional<std::int32_t> number = parseWholeNumber(text);
    if (!number) {
        prompts_.showMessage(notAWholeNumberMessage(text));
        return;
    }
    number_ = number;
    accept();
}

} // namespace dm
