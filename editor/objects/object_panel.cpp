/*
 * Builds the Objects mode of the side panel and the object commands of the Edit menu, and turns
 * the menu rules' enablings into QAction states. The constructor creates the controls, then the
 * commands, then the signal connections. It registers the panel as the side's object handler last,
 * once every pointer it uses is set. Property commands added later are kept with their scope in
 * properties_, so apply enables them by the same rules as the fixed commands.
 */
#include "object_panel.h"

#include "object_tree_view.h"
#include "ui/dialog_layout.h"
#include "ui/number_box.h"
#include "ui/text_conversion.h"
#include "viewforms/side_panel.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace dm {
namespace {

void enable(QAction& action, Enabling enabling) {
    // Keep leaves the action as the last apply set it; otherwise the enabling chooses on or off.
    if (enabling != Enabling::Keep)
        action.setEnabled(enabling == Enabling::Enable);
}

} // namespace

// The panel is parented to clientArea, so Qt deletes it with that widget.
ObjectPanel::ObjectPanel(const ObjectData& data, Prompts& prompts, SidePanel& panel,
                         QWidget& clientArea, QComboBox& ownerBox, QMenu& editMenu)
    : QObject(&clientArea), data_(data), prompts_(prompts), editMenu_(editMenu),
      comboBox2_(ownerBox) {
    // Controls and commands must exist before connectHandlers wires them and before setObjectSide
    // lets the side call windowClicked or modeChanged.
    createControls(panel);
    createCommands(editMenu);
    connectHandlers();
    panel.setObjectSide(*this);
}

void ObjectPanel::createControls(SidePanel& panel) {
    QWidget& column = panel.column();
    QVBoxLayout& rows = panel.objectRows();
    treeView1_ = namedChild<ObjectTreeView>(column, "TreeView1");
    // The tree takes the height the column leaves and the width the other controls give it.
    treeView1_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    treeView1_->setMinimumHeight(widthOfCharacters(*treeView1_, 8));
    rows.addWidget(treeView1_, 1);
    // Two lines: an enchanted object's name is long.
    label8_ = namedChild<QLabel>(column, "Label8");
    label8_->setWordWrap(true);
    label8_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Two lines are reserved even while the label is empty, so the rows below do not shift when a
    // name appears.
    label8_->setMinimumHeight(2 * label8_->fontMetrics().lineSpacing());
    rows.addWidget(label8_);
    button2_ = namedChild<QPushButton>(column, "Button2", "New Static Object");
    button4_ = namedChild<QPushButton>(column, "Button4", "New Mobile Object");
    rows.addWidget(button2_, 0, Qt::AlignLeft);
    rows.addWidget(button4_, 0, Qt::AlignLeft);
    checkBox3_ = namedChild<QCheckBox>(column, "CheckBox3", "Sp-Linked");
    checkBox3_->setToolTip(QStringLiteral("Create Object As: Special Link / Contained"));
    rows.addWidget(checkBox3_);
    auto* label6 = new QLabel(QStringLiteral("Owner:"), &column);
    edit4_ = namedChild<NumberBox>(column, "Edit4", 4);
    auto* label9 = new QLabel(QStringLiteral("Link:"), &column);
    edit6_ = namedChild<NumberBox>(column, "Edit6", 6);
    auto* label7 = new QLabel(QStringLiteral("Quantity:"), &column);
    edit5_ = namedChild<NumberBox>(column, "Edit5", 6);
    auto* fields = new QGridLayout;
    fields->addWidget(label6, 0, 0);
    fields->addWidget(edit4_, 0, 1);
    fields->addWidget(label9, 0, 2);
    fields->addWidget(edit6_, 0, 3);
    fields->addWidget(label7, 1, 0);
    // Edit5 spans columns 1 and 2, under Edit4 and the Link label. The stretch on column 4 takes
    // the spare width, so the fields stay packed to the left.
    fields->addWidget(edit5_, 1, 1, 1, 2);
    fields->setColumnStretch(4, 1);
    rows.addLayout(fields);
    // The boxes stay off until TreeView1Change enables them for a selected node, and the buttons
    // stay off until windowClicked sees a click on the map. CheckBox3 is left enabled.
    for (QWidget* control : {static_cast<QWidget*>(edit4_), static_cast<QWidget*>(edit5_),
                             static_cast<QWidget*>(edit6_), static_cast<QWidget*>(button2_),
                             static_cast<QWidget*>(button4_)})
        control->setEnabled(false);
    // Every control is handed to the panel's Objects mode, the unnamed labels included.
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
    // The separator closes the fixed commands; property commands appended later by
    // addPropertyCommand fall below it.
    editMenu.addSeparator();
    deleteObject1_->setObjectName(QStringLiteral("DeleteObject1"));
    copyObject1_->setObjectName(QStringLiteral("CopyObject1"));
    pasteObject1_->setObjectName(QStringLiteral("PasteObject1"));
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
    // The action is recorded so that every later apply enables it by its scope and the selected
    // object.
    properties_.push_back({action, scope});
    return *action;
}

void ObjectPanel::connectHandlers() {
    // textChanged also fires on setText, so texts written by showSelectedFields or ComboBox2Change
    // reach the Edit handlers just as typing does.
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
    // Each property command gets its own enabling from its scope and the selected object. Callers
    // with no selection pass nothing and get the default 0.
    for (const PropertyCommand& command : properties_)
        enable(*command.action, propertyEnabling(enabling.properties, command.scope, selected));
}

void ObjectPanel::showTree() {
    treeView1_->showNodes(tree_);
}

void ObjectPanel::forgetSelectedObject() {
    // The box texts stay; only editing is shut off until a node is selected again.
    for (QLineEdit* box : {edit4_, edit5_, edit6_})
        box->setEnabled(false);
    label8_->clear();
}

} // namespace dm
