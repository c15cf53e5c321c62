// The load-unit dialog: the water demand of dwellings from their fixtures.
#pragma once

#include "platform/form.h"

class QLineEdit;
class TForm1;

namespace platform {
class StaticText;
}

class TFBelW : public platform::Form {
    Q_OBJECT
public:
    explicit TFBelW(TForm1* owner);

    QLineEdit* Einheiten = nullptr;
    platform::StaticText* L_S = nullptr;
    platform::StaticText* m3_h = nullptr;

    // Writes the grid's headings, fixture names and load values in the language in force.
    void WriteFixtureTexts();

private:
    TForm1* Owner;
};
