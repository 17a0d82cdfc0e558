#include "enchantment_dialog.h"

#include "ui/text_conversion.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace dm {

TForm5::TForm5(const NameLists& names, Prompts& prompts, QWidget& mainWindow)
    : ObjectRecordDialog(QStringLiteral("Object Special "), prompts, mainWindow), names_(names),
      comboBox1_(new QComboBox(this)), listBox1_(new QListWidget(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      button1_(new QPushButton(QStringLiteral("Cancel"), this)) {
    for (const EnchantmentClass& listed : EnchantmentClasses)
        comboBox1_->addItem(QString::fromLatin1(listed.name.data(), listed.name.size()));
    comboBox1_->setCurrentIndex(-1);
    comboBox1_->setGeometry(16, 14, 216, 24);
    listBox1_->setGeometry(16, 46, 216, 212);
    ok_->setGeometry(68, 270, 75, 25);
    button1_->setGeometry(157, 270, 75, 25);
    ok_->setDefault(true);
    setFixedSize(248, 310);
    // Choosing a class, also the one already shown, lists its names.
    connect(comboBox1_, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ok_, &QPushButton::clicked, this, [this] { OKClick(); });
    connect(button1_, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm5::FormActivate() {
    listBox1_->clear();
    if (!hasRecord())
        return;
    const std::optional<EnchantmentChoice> carried = readEnchantment(level(), objectIndex());
    if (!carried)
        return;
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
    const int nameLine = chosen.isEmpty() ? -1 : listBox1_->row(chosen.front());
    if (hasRecord() && classLine >= 0 && nameLine >= 0)
        storeEnchantment(level(), objectIndex(), {classLine, nameLine});
    accept();
}

void TForm5::Button1Click() {
    reject();
}

} // namespace dm
