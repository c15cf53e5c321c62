// The orifice dialog: sizes a throttling orifice plate for a wanted head loss.
#pragma once

#include "platform/form.h"

class QLineEdit;
class TForm1;

namespace platform {
class StaticText;
}

class TFBlende : public platform::Form {
    Q_OBJECT
public:
    explicit TFBlende(TForm1* owner);

    QLineEdit* EFStrom = nullptr;
    QLineEdit* EDurchm = nullptr;
    QLineEdit* EDH = nullptr;
    platform::StaticText* STD = nullptr;
    platform::StaticText* STzeta = nullptr;

private:
    TForm1* Owner;
};
