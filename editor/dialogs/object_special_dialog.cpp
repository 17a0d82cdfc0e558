/*
 * A dialog that shows the enchantment stored on one object of a level and lets the user pick a
 * class from a fixed list and a name within that class, then writes the pair back. openFor
 * remembers the level and object index and shows the dialog, and the show event reads the stored
 * choice to preselect both lists. Picking a class refills the names for that class and the
 * object's item id. OK stores only when both a class and a name are selected.
 */
#include "object_special_dialog.h"

#include "ui/text_conversion.h"
#include "ui/window_lock.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

namespace dm {

TForm5::TForm5(const NameLists& names, QWidget& mainWindow)
    : QDialog(&mainWindow), names_(names), comboBox1_(new QComboBox(this)),
      listBox1_(new QListWidget(this)), ok_(new QPushButton(QStringLiteral("OK"), this)),
      button1_(new QPushButton(QStringLiteral("Cancel"), this)) {
    setWindowTitle(QStringLiteral("Object Special "));
    for (const EnchantmentClass& listed : EnchantmentClasses)
        comboBox1_->addItem(QString::fromLatin1(listed.name.data(), listed.name.size()));
    // No class is preselected until FormActivate finds a stored one, so an object with no
    // enchantment opens with an empty combo box and list.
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
    lockMainWindowWhileVisible(*this, mainWindow);
}

void TForm5::openFor(LevelBlock& level, ObjectIndex index) {
    // The level and index are set before show(), so the show event below reads this object rather
    // than one from an earlier opening.
    level_ = &level;
    index_ = index;
    show();
}

void TForm5::showEvent(QShowEvent* event) {
    // Only shows that the program asks for reload the record; a spontaneous show, such as
    // restoring a minimized window, keeps what the user has picked.
    if (!event->spontaneous())
        FormActivate();
    QDialog::showEvent(event);
}

void TForm5::FormActivate() {
    // The list is cleared before the checks, so a missing level or enchantment leaves no names
    // from an earlier object.
    listBox1_->clear();
    if (!level_)
        return;
    const std::optional<EnchantmentChoice> carried = readEnchantment(*level_, index_);
    if (!carried)
        return;
    comboBox1_->setCurrentIndex(carried->classLine);
    // setCurrentIndex does not emit activated, so the names are filled here directly before the
    // stored row is selected.
    fillNames(carried->classLine);
    listBox1_->setCurrentRow(carried->index);
}

void TForm5::fillNames(int classLine) {
    listBox1_->clear();
    // The lines offered depend on the object's item id as well as on the class.
    const int itemId = static_cast<int>(level_->object(index_, ObjectRecord::ItemId));
    for (const std::string& name : enchantmentNameLines(classLine, itemId, names_))
        listBox1_->addItem(fromGameText(name));
}

void TForm5::ComboBox1Change() {
    if (level_ && comboBox1_->currentIndex() >= 0)
        fillNames(comboBox1_->currentIndex());
}

void TForm5::OKClick() {
    const int classLine = comboBox1_->currentIndex();
    const QList<QListWidgetItem*> chosen = listBox1_->selectedItems();
    // The selection is read rather than the current row, so a list with nothing selected gives -1
    // and nothing is stored.
    const int nameLine = chosen.isEmpty() ? -1 : listBox1_->row(chosen.front());
    if (level_ && classLine >= 0 && nameLine >= 0)
        storeEnchantment(*level_, index_, {classLine, nameLine});
    // The dialog closes as accepted even when nothing was stored.
    accept();
}

void TForm5::Button1Click() {
    reject();
}

} // namespace dm
