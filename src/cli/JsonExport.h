#pragma once

#include "model/GJDataCenterRC.h"

#include <ostream>

namespace ferrolens::cli {

// A JSON number in its shortest exact form; NaN and infinities, which JSON cannot carry, as null.
void WriteJsonNumber(std::ostream& out, float value);
void WriteJsonNumber(std::ostream& out, double value);

// The evaluated data center as JSON. Texts are display texts (up to the first zero byte,
// decoded from GB18030); floats are the stored single-precision values, written in the
// shortest form that reads back as the same float.
void WriteDataCenterJson(std::ostream& out, const CGJDataCenterRC& center);

}  // namespace ferrolens::cli
