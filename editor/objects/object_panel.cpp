#include "object_panel.h"

#include "object_tree_view.h"
#include "ui/text_conversion.h"
#include "view/side_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace dm {
namespace {

template <typename Widget, typename... Arguments>
Widget* placed(QWidget& parent, QRect place, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)..., &parent);
    widget->setGeometry(place);
    return widget;
}

QLabel* label(QWidget& parent, const char* text, QRect place) {
    return placed<QLabel>(parent, place, QString::fromLatin1(text));
}

void enable(QAction& action, Enabling enabling) {
    if (enabling != Enabling::Keep)
        action.setEnabled(enabling == Enabling::Enable);
}

} // namespace

ObjectPanel::ObjectPanel(const ObjectData& data, Prompts& prompts, SidePanel& panel,
                         QWidget& clientArea, QComboBox& ownerBox, QMenu& editMenu)
    : QObject(&clientArea), data_(data), prompts_(prompts), editMenu_(editMenu),
      comboBox2_(ownerBox) {
    createControls(panel, clientArea);
    createCommands(editMenu);
    connectHandlers();
    panel.setObjectSide(*this);
}

void ObjectPanel::createControls(SidePanel& panel, QWidget& clientArea) {
    treeView1_ = new ObjectTreeView(&clientArea);
    treeView1_->setGeometry(8, 84, 184, 130);
    // Two lines: an enchanted object's name is long.
    label8_ = label(clientArea, "", {8, 216, 184, 30});
    label8_->setWordWrap(true);
    label8_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    button2_ =
        placed<QPushButton>(clientArea, {8, 248, 128, 24}, QStringLiteral("New Static Object"));
    button4_ =
        placed<QPushButton>(clientArea, {8, 274, 128, 24}, QStringLiteral("New Mobile Object"));
    checkBox3_ = placed<QCheckBox>(clientArea, {8, 300, 120, 20}, QStringLiteral("Sp-Linked"));
    checkBox3_->setToolTip(QStringLiteral("Create Object As: Special Link / Contained"));
    QLabel* label6 = label(clientArea, "Owner:", {8, 324, 44, 16});
    edit4_ = placed<QLineEdit>(clientArea, {54, 320, 40, 22});
    QLabel* label9 = label(clientArea, "Link:", {104, 324, 30, 16});
    edit6_ = placed<QLineEdit>(clientArea, {136, 320, 56, 22});
    QLabel* label7 = label(clientArea, "Quantity:", {8, 348, 56, 16});
    edit5_ = placed<QLineEdit>(clientArea, {66, 344, 56, 22});
    for (QWidget* control : {static_cast<QWidget*>(edit4_), static_cast<QWidget*>(edit5_),
                             static_cast<QWidget*>(edit6_), static_cast<QWidget*>(button2_),
                             static_cast<QWidget*>(button4_)})
        control->setEnabled(false);
    for (QWidget* control :
         std::initializer_list<QWidget*>{treeView1_, label8_, button2_, button4_, checkBox3_,
                                         label6, edit4_, label9, edit6_, label7, edit5_})
        panel.addObjectControl(*control);
}

void ObjectPanel::createCommands(QMenu& editMenu) {
    deleteObject1_ =
        editMenu.addAction(QStringLiteral("Delete Object"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                           this, [this] { DeleteObject1Click(); });
    copyObject1_ =
        editMenu.addAction(QStringLiteral("Copy Object"), QKeySequence(Qt::CTRL | Qt::Key_C), this,
                           [this] { CopyObject1Click(); });
    pasteObject1_ =
        editMenu.addAction(QStringLiteral("Paste Object"), QKeySequence(Qt::CTRL | Qt::Key_V), this,
                           [this] { PasteObject1Click(); });
    editMenu.addSeparator();
    for (QAction* command : {deleteObject1_, copyObject1_, pasteObject1_})
        command->setEnabled(false);
}

QAction& ObjectPanel::addPropertyCommand(const QString& caption, ObjectScope scope,
                                         PropertyHandler handler) {
    QAction* action = editMenu_.addAction(
        caption, this, [this, command = toLocalText(caption), scope, run = std::move(handler)] {
            runPropertyCommand(command, scope, run);
        });
    action->setEnabled(false);
    properties_.push_back({action, scope});
    return *action;
}

void ObjectPanel::connectHandlers() {
    connect(treeView1_, &QTreeWidget::currentItemChanged, this, [this] { TreeView1Change(); });
    connect(edit4_, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    connect(edit5_, &QLineEdit::textChanged, this, [this] { Edit5Change(); });
    connect(edit6_, &QLineEdit::textChanged, this, [this] { Edit6Change(); });
    // Only a choice by the user: selecting the item that shows a typed owner changes nothing.
    connect(&comboBox2_, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(button2_, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(button4_, &QPushButton::clicked, this, [this] { Button4Click(); });
}

void ObjectPanel::apply(const EditMenuEnabling& enabling, ObjectIndex selected) {
    enable(*deleteObject1_, enabling.deleteObject);
    enable(*copyObject1_, enabling.copyObject);
    enable(*pasteObject1_, enabling.pasteObject);
    for (const PropertyCommand& command : properties_)
        enable(*command.action, propertyEnabling(enabling.properties, command.scope, selected));
}

void ObjectPanel::showTree() {
    treeView1_->showNodes(tree_);
}

void ObjectPanel::forgetSelectedObject() {
    for (QLineEdit* box : {edit4_, edit5_, edit6_})
        box->setEnabled(false);
    label8_->clear();
}

} // namespace dm
