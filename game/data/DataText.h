#pragma once
// DataText: numbers as the text stores keep them. Floats are written with up to
// 7 significant digits ("0.5", "1", "1e-05"); reading takes the whole text
// (surrounding blanks allowed) and gives 0 when it is not a number of that kind.

#include <string>
#include <string_view>

class DataText {
public:
    static std::string FromFloat(float v);
    static float ToFloat(std::string_view text);
    // Whole numbers only: "1.5" and "3000000000" give 0.
    static int ToInt(std::string_view text);
};
