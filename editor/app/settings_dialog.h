#pragma once
// The Settings dialog: the path of the game's texture file T64.TR, from which the editor finds the
// palette, the door bitmaps and the string pack. OK applies it and reloads the graphics; the
// configuration file is written at exit.

#include "common/prompts.h"
#include "startup/editor_session.h"

#include <QDialog>

class QLineEdit;

namespace dm {

class TForm6 : public QDialog {
  public:
    TForm6(EditorSession& session, Prompts& prompts, QWidget& mainWindow);

    void Button1Click(); // Browse
    void Button2Click(); // OK
    void Button3Click(); // Cancel

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override; // Cancel and the close box

  private:
    EditorSession& session_;
    Prompts& prompts_;
    QLineEdit* edit1_;
};

} // namespace dm
