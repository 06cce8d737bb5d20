/*
 * Supplies the worksheet's wording as one aggregate filled by position, so both languages must
 * list their strings in the same order; the %1 to %3 marks are left unfilled here.
 */
#include "sheet_titles.h"

#include "tool_language.h"

namespace wavemix {

// A locale naming neither language, such as fr_FR, gets German here, whereas Say falls back to
// English.
SheetTitles SheetTitlesForLocale() {
    if (LocaleIsEnglish()) {
        return {
            "Function type %1:  %2",
            "Partial sums of n = %1 to %2 terms, whole curve, angle %3\u00B0",
            "n = %1 terms",
            "Grey: the limit function, the sum of all the terms, which the partial sums approach",
            "No limit function: the terms do not get smaller, so the partial sums do not converge",
            "."};
    }
    return {
        "Funktionstyp %1:  %2",
        "Teilsummen aus n = %1 bis %2 Gliedern, ganze Kurve, Winkel %3\u00B0",
        "n = %1 Glieder",
        "Grau: die Grenzfunktion, die Summe aller Glieder, der sich die Teilsummen n\u00E4hern",
        "Keine Grenzfunktion: die Glieder werden nicht kleiner, die Teilsummen konvergieren nicht",
        ","};
}

}  // namespace wavemix
