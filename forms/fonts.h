#pragma once

namespace keld {

// The windows name fonts of another desktop and were laid out around a small
// 8-point interface font; on a machine without those fonts their texts must
// still fit their fixed boxes. Maps each named font to an installed one of
// near metrics and makes a small sans serif of the same room the default. Call once the
// application object exists, before any window is built.
void useWindowFonts();

}  // namespace keld
