#pragma once
// The component grids and the page copy, move and delete dialogs, opened by
// class name.
void RegistrarDialogosPaginas();
