# Writes the opcode table of src/expr/Opcodes.h as a script for the runtime
# pages: cmake -DENTRADA=Opcodes.h -DSALIDA=opcodes.js -P OpcodesJs.cmake
file(READ ${ENTRADA} texto)
string(REGEX MATCHALL "X\\(([A-Z0-9_]+), \"([A-Z0-9]*)\", (-?[0-9]+)\\)" filas "${texto}")
set(cuerpo "")
set(n 0)
foreach(fila ${filas})
  string(REGEX REPLACE "X\\(([A-Z0-9_]+), \"([A-Z0-9]*)\", (-?[0-9]+)\\)" "[\"\\1\", \"\\2\", \\3]" js "${fila}")
  if(n GREATER 0)
    string(APPEND cuerpo ",\n")
  endif()
  string(APPEND cuerpo "  ${js}")
  math(EXPR n "${n} + 1")
endforeach()
if(NOT n EQUAL 116)
  message(FATAL_ERROR "${ENTRADA}: ${n} opcodes read, 116 expected")
endif()
file(WRITE ${SALIDA}.tmp "// Generated from src/expr/Opcodes.h at build time: [member, mnemonic, forced class].\n"
  "var OPCODES = [\n${cuerpo}\n];\n"
  "if (typeof module !== 'undefined') module.exports = OPCODES;\n")
file(RENAME ${SALIDA}.tmp ${SALIDA})
