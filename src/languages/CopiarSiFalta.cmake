# Copies ORIGEN to DESTINO only when DESTINO does not exist yet.
if(NOT EXISTS "${DESTINO}")
  configure_file("${ORIGEN}" "${DESTINO}" COPYONLY)
endif()
