/*
 * Builds and drives a kind-rows dialog from its KindTable. Every control is created once and
 * hidden: the kind list, then per table row a label, an edit, and only the lists and toggles some
 * kind uses. Opening selects the kind matching the record's ItemId. showFields then hides
 * everything and shows and fills what the chosen kind's rows name. OK gathers edit texts, list
 * lines and relevant toggles into a KindEntry for storeKind. A refused text becomes the
 * not-a-whole-number message returned to writeAndClose.
 */
#include "kind_rows_dialog.h"

#include "common/whole_number_text.h"
#include "kind_values.h"
#include "ui/text_conversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace dm {
namespace {

// Lists as wide as a name of a few words, whatever their lines.
constexpr int kListCharacters = 20;

// A control of the rows. It keeps its place when hidden, so the rows stay where they are as the
// kind changes; an input that shares its place with a list fills the place, as the list does.
template <class Control>
Control* rowControl(QWidget* parent, const QString& name, bool sharesPlace = false) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    // Expanding horizontally makes an edit and a list that share a grid cell take the same width;
    // other controls keep their own policy.
    QSizePolicy policy = sharesPlace ? QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred)
                                     : control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
    control->hide();
    return control;
}

void fitToNames(QComboBox& list) {
    list.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list.setMinimumContentsLength(kListCharacters);
}

} // namespace

KindRowsDialog::KindRowsDialog(const QString& caption, const KindTable& table, LevelEditDoor& door,
                               EditKind kind, const NameLists& names, Prompts& prompts,
                               QWidget& mainWindow)
    : ObjectRecordDialog(caption, door, kind, prompts, mainWindow), table_(table), names_(names),
      comboBox1_(new QComboBox(this)) {
    comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
    fitToNames(*comboBox1_);
    // Filled with no line chosen; the change signal is connected only later, so this triggers
    // nothing.
    showLines(*comboBox1_, kindLines(table_, names_), -1);
    auto* grid = new QGridLayout;
    grid->addWidget(comboBox1_, 0, 0, 1, 2);
    for (std::size_t row = 0; row < table_.rowCount; ++row)
        rows_.push_back(addRow(*grid, row));
    // A stretch in the row after the last keeps the rows at the top when the dialog grows.
    grid->setRowStretch(grid->rowCount(), 1);
    layOut(grid, {"Button1", [this] { Button1Click(); }, "Button2", [this] { Button2Click(); }});
    connect(comboBox1_, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
}

KindRowsDialog::RowWidgets KindRowsDialog::addRow(QGridLayout& grid, std::size_t row) {
    const int number = static_cast<int>(row) + 1;
    const auto name = [](const char* control, int n) {
        return QString::fromLatin1(control) + QString::number(n);
    };
    const RowControls used = controlsOfRow(table_, row);
    RowWidgets widgets{
        rowControl<QLabel>(this, name("Label", number)),
        rowControl<QLineEdit>(this, name("Edit", number), true),
        used.list ? rowControl<QComboBox>(this, name("ComboBox", number + 1), true) : nullptr,
        used.checkBox ? rowControl<QCheckBox>(this, name("CheckBox", number)) : nullptr,
        used.radioButton ? rowControl<QRadioButton>(this, name("RadioButton", number)) : nullptr};
    grid.addWidget(widgets.label, number, 0);
    grid.addWidget(widgets.edit, number, 1);
    if (widgets.list) {
        fitToNames(*widgets.list);
        // Same cell as the edit; showRow shows at most one of the two for any kind.
        grid.addWidget(widgets.list, number, 1);
    }
    if (widgets.checkBox)
        grid.addWidget(widgets.checkBox, number, 2);
    if (widgets.radioButton)
        grid.addWidget(widgets.radioButton, number, 2);
    return widgets;
}

std::array<QWidget*, 5> KindRowsDialog::RowWidgets::all() const {
    return {label, edit, list, checkBox, radioButton};
}

QAbstractButton* KindRowsDialog::RowWidgets::toggle(RowToggle kind) const {
    switch (kind) {
    case RowToggle::None:
        return nullptr;
    case RowToggle::CheckBox:
        return checkBox;
    case RowToggle::RadioButton:
        return radioButton;
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

void KindRowsDialog::FormActivate() {
    // Kept so that OK can compare the opening id with the chosen kind's ids and default id when
    // deciding whether to change the kind.
    openingId_ = readField(record(), 0, ObjectRecord::ItemId);
    const std::optional<int> kind = kindOfId(table_, openingId_);
    // For example, with keepsKindLine, an unrecognised id reopens on the line left last time;
    // otherwise -1 clears the list.
    const int kept = table_.keepsKindLine ? comboBox1_->currentIndex() : -1;
    {
        // Blocking currentIndexChanged keeps showFields from running during the refill; it runs
        // once, after the lines are set.
        const QSignalBlocker quiet(comboBox1_);
        showLines(*comboBox1_, kindLines(table_, names_), kind.value_or(kept));
    }
    showFields();
}

void KindRowsDialog::ComboBox1Change() {
    showFields();
}

void KindRowsDialog::hideFields() {
    for (const RowWidgets& widgets : rows_) {
        for (QWidget* control : widgets.all())
            if (control)
                control->hide();
        if (widgets.list)
            widgets.list->clear();
    }
}

void KindRowsDialog::showFields() {
    hideFields();
    const std::optional<int> kind = chosenKind();
    // With no kind chosen or no record, only the kind list stays visible.
    if (!kind || !hasRecord())
        return;
    const DialogKind& rule = table_.kinds[static_cast<std::size_t>(*kind)];
    const KindShown shown = readKind(rule, record());
    for (std::size_t row = 0; row < rows_.size(); ++row)
        showRow(rows_[row], rule.rows[row], shown.values[row], shown.toggles[row]);
}

void KindRowsDialog::showRow(const RowWidgets& widgets, const KindRow& rule, std::int32_t value,
                             bool checked) {
    if (rule.caption) {
        widgets.label->setText(QString::fromLatin1(rule.caption));
        widgets.label->show();
    }
    switch (rule.input) {
    case RowInput::None:
        break;
    case RowInput::Edit:
        widgets.edit->setText(QString::number(value));
        widgets.edit->show();
        break;
    case RowInput::List:
        showLines(*widgets.list, rule.lines(names_), value);
        widgets.list->show();
        break;
    }
    if (QAbstractButton* toggle = widgets.toggle(rule.toggle)) {
        toggle->setText(QString::fromLatin1(rule.toggleCaption));
        toggle->setChecked(checked);
        toggle->show();
    }
}

void KindRowsDialog::Button1Click() {
    const std::optional<int> kind = chosenKind();
    KindEntry entry;
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const RowWidgets& widgets = rows_[row];
        // Every edit's text is taken, hidden ones too; only rows whose input is Edit for the
        // chosen kind are parsed later.
        entry.texts[row] = toLocalText(widgets.edit->text());
        if (widgets.list)
            entry.lines[row] = widgets.list->currentIndex();
        // With no kind chosen, toggles are skipped; storeKind then writes nothing at all.
        if (!kind)
            continue;
        const RowToggle toggle = table_.kinds[static_cast<std::size_t>(*kind)].rows[row].toggle;
        if (const QAbstractButton* button = widgets.toggle(toggle))
            entry.toggles[row] = button->isChecked();
    }
    writeAndClose([&](LevelBlock& level, ObjectIndex index) -> std::optional<std::string> {
        // storeKind checks every text before writing, so the record changes only when all edits
        // parse.
        if (auto refused = storeKind(table_, level.objectRecord(index), kind, openingId_, entry))
            return notAWholeNumberMessage(*refused);
        return std::nullopt;
    });
}

void KindRowsDialog::Button2Click() {
    reject();
}

} // namespace dm
