// The text table: every user text of the program in German, English and Russian, keyed by a 16-bit id.
//
//   1000            number of languages ("3")
//   1000 + n        English name of language n (1 German, 2 English, 3 Russian)
//   2000 + n        font character set of language n ("0", "0", "204")
//   10000 + 1000n + offset   the texts of language n
//
// An id without an entry reads as the empty text.
#pragma once

#include <QString>

namespace i18n {

QString LoadText(int id);

// Integer value of a numeric entry (1000, 2000 + n); 0 when the entry is missing or not a number.
int LoadNumber(int id);

} // namespace i18n
