// Hand-over from the orifice dialog.
#include "app/druckv.h"

void TForm1::BtnBlendeClick() {}
