#pragma once
// The modal "Find Object" dialog: "Object Nr:", the number field Edit1 and "Find".

#include "common/prompts.h"
#include "find_object.h"

#include <QDialog>

class QLineEdit;

namespace dm {

class TFindObject : public QDialog, public ObjectNumberAsker {
  public:
    TFindObject(Prompts& prompts, QWidget* parent);

    // Shows the dialog modally: the number given with "Find", or nothing after the close box.
    std::optional<std::int32_t> askObjectNumber() override;

    // "Find": text that is not a whole number is refused with its message and the dialog stays.
    void Button1Click();

  protected:
    void showEvent(QShowEvent* event) override; // FormActivate: Edit1 emptied

  private:
    Prompts& prompts_;
    QLineEdit* edit1_;
    std::optional<std::int32_t> number_;
};

} // namespace dm
