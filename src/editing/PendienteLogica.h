#pragma once
// Stand-in for the design renumbering of the checking layer, which the type
// change calls, until it is built.

// Renumbers the design and names by default; for now nothing.
void OrdenarTodo();
