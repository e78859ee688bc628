#pragma once
// The legacy XML study reader that later work builds (TEstudioQue::CargarXML).
// Until then it refuses the file with an error line in the study's slErrores.
#include <QString>

class TEstudioQue;

bool CargarEstudioXML(TEstudioQue& e, const QString& sNomFich);
