/*
 * Builds the Object Special dialog and ties its widgets to the rules in enchantment_choice.
 * Opening decodes the record and selects its class and name. Choosing a class refills the names
 * from the object's item id. OK hands the chosen pair to storeEnchantment inside writeAndClose.
 */
#include "enchantment_dialog.h"

#include "ui/text_conversion.h"

#include <QComboBox>
#include <QListWidget>
#include <QVBoxLayout>

namespace dm {

TForm5::TForm5(LevelEditDoor& door, const NameLists& names, Prompts& prompts, QWidget& mainWindow)
    : ObjectRecordDialog(QStringLiteral("Object Special "), door, EditKind::ObjectSpecial, prompts,
                         mainWindow),
      names_(names), comboBox1_(new QComboBox(this)), listBox1_(new QListWidget(this)) {
    comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    listBox1_->setObjectName(QStringLiteral("ListBox1"));
    for (const EnchantmentClass& listed : EnchantmentClasses)
        comboBox1_->addItem(QString::fromLatin1(listed.name.data(), listed.name.size()));
    // No line at first; a later opening that recognises nothing keeps whatever line the previous
    // opening left.
    comboBox1_->setCurrentIndex(-1);
    auto* rows = new QVBoxLayout;
    rows->addWidget(comboBox1_);
    rows->addWidget(listBox1_);
    layOut(rows, {"OK", [this] { OKClick(); }, "Button1", [this] { Button1Click(); }});
    // Choosing a class, also the one already shown, lists its names.
    connect(comboBox1_, &QComboBox::activated, this, [this] { ComboBox1Change(); });
}

void TForm5::FormActivate() {
    // Cleared before any early return, so a missing or unrecognised record never shows the
    // previous object's names.
    listBox1_->clear();
    if (!hasRecord())
        return;
    const std::optional<EnchantmentChoice> carried = readEnchantment(level(), objectIndex());
    if (!carried)
        return;
    // activated fires only when the user chooses, not on setCurrentIndex, so the names are filled
    // here directly.
    comboBox1_->setCurrentIndex(carried->classLine);
    fillNames(carried->classLine);
    listBox1_->setCurrentRow(carried->index);
}

void TForm5::fillNames(int classLine) {
    listBox1_->clear();
    const int itemId = static_cast<int>(level().object(objectIndex(), ObjectRecord::ItemId));
    for (const std::string& name : enchantmentNameLines(classLine, itemId, names_))
        listBox1_->addItem(fromGameText(name));
}

void TForm5::ComboBox1Change() {
    if (hasRecord() && comboBox1_->currentIndex() >= 0)
        fillNames(comboBox1_->currentIndex());
}

void TForm5::OKClick() {
    const int classLine = comboBox1_->currentIndex();
    const QList<QListWidgetItem*> chosen = listBox1_->selectedItems();
    // -1 stands for no selected name; OK then writes nothing, yet it still closes through
    // writeAndClose.
    const int nameLine = chosen.isEmpty() ? -1 : listBox1_->row(chosen.front());
    writeAndClose([=](LevelBlock& level, ObjectIndex index) -> std::optional<std::string> {
        if (classLine >= 0 && nameLine >= 0)
            storeEnchantment(level, index, {classLine, nameLine});
        return std::nullopt;
    });
}

void TForm5::Button1Click() {
    reject();
}

} // namespace dm
