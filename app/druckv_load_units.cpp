// Hand-over from the load-unit dialog.
#include "app/druckv.h"

void TForm1::BtnBWClick() {}
