// The simulator frames' functions and globals that the program calls. The
// interview itself comes later; until then they keep what they get.
var objPagina = null;
var flujo = null;
var orientacionCamb = false;
var ResH = -1;
var ResV = -1;
var tecladoCapturado = false;

function iniciarEntrevista() {}
function iniciarEntrevistaSimulador() {}
function mostrarNuevaPagina() {}
function mostrarNuevaPaginaDispositivo() {}
function cambiaOrientacionDispositivo(orientacion, alTerminar) {
  if (typeof alTerminar === 'function') alTerminar();
}
function finalizarEntrevistaSimulador() {}
function cargarVariablesCompilador() {}
function cargarOpcSimul() {}
function cargarObjEntrevista() {}
function inicializarEscala() {}
function dimensionarContenedor() {}
function entrevistaCentrar() {}
function visSimul() {}
function desactivarTeclado(captura) { tecladoCapturado = !!captura; }
