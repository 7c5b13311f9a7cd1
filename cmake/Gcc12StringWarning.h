// Included first into every file that GCC 12 compiles. At -O2 and above GCC 12 warns -Wrestrict
// inside the standard library's own string code wherever strings are joined, wrongly (GCC bug
// 105329). Taking <string> in with that warning off spares only the library's code: warnings
// are kept apart by where the code stands, and our own code stands after the pop.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#include <string>
#pragma GCC diagnostic pop
