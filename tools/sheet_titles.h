// The worksheet's titles in the tool's language: English under an English
// locale, German, the window's own language, otherwise.
#pragma once

#include "vector_export.h"

namespace wavemix {

SheetTitles SheetTitlesForLocale();

}  // namespace wavemix
