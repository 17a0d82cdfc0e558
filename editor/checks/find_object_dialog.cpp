/*
 * Asks for an object number modally. askObjectNumber clears number_, runs the dialog and returns
 * number_, which only Button1Click sets, just before accept. Closing with the close box leaves it
 * empty.
 */
#include "find_object_dialog.h"

#include "common/whole_number_text.h"
#include "ui/dialog_layout.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace dm {
namespace {

constexpr int kNumberCharacters = 10;

} // namespace

TFindObject::TFindObject(Prompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts), edit1_(named(new QLineEdit(this), "Edit1")) {
    setObjectName(QStringLiteral("FindObject"));
    setWindowTitle(QStringLiteral("Find Object"));
    auto* label1 = named(new QLabel(QStringLiteral("Object Nr:"), this), "Label1");
    auto* button1 = named(new QPushButton(QStringLiteral("Find"), this), "Button1");
    // Enter in Edit1 presses Find.
    button1->setDefault(true);
    edit1_->setMinimumWidth(widthOfCharacters(*edit1_, kNumberCharacters));
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(edit1_);
    numberRow->addWidget(button1);
    auto* layout = new QFormLayout(this);
    layout->addRow(label1, numberRow);
    // The dialog keeps the size its single row needs and can't be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

std::optional<std::int32_t> TFindObject::askObjectNumber() {
    // Without this, an answer from an earlier ask would come back after the close box.
    number_.reset();
    exec();
    return number_;
}

void TFindObject::showEvent(QShowEvent* event) {
    edit1_->clear();
    // Every ask starts with an empty field that holds the focus.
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
    // Only parsing is tested here. A number outside 0 … 1023 is answered later with
    // kObjectNumberRangeMessage.
    number_ = number;
    accept();
}

} // namespace dm
