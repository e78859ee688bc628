#pragma once
// The legacy XML study reader (TEstudioQue::CargarXML) lives above the core;
// it reaches CargaEstudioXML through a hook it installs at start-up. Without
// it the file is refused with an error line in the study's slErrores.
#include <QString>

class TEstudioQue;

using TLectorEstudioXML = bool (*)(TEstudioQue& e, const QString& sNomFich);
// nullptr gives the refusal back.
void EstablecerLectorEstudioXML(TLectorEstudioXML f);

bool CargarEstudioXML(TEstudioQue& e, const QString& sNomFich);
