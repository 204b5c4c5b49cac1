#pragma once
// The list of every record class the older binary form creates by name. It
// stands in a unit of its own: it knows every record, and the records reach
// the registry (model/RuntimeClass.h) through their arrays, so a list kept
// with the registry would make the two include each other.

namespace zeva {

// Registers every model class that the older binary form creates by name.
// Safe to call more than once.
void RegisterModelClasses();

} // namespace zeva
