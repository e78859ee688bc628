// The design frames' functions and globals that the program calls. The
// drawing of components comes later; until then they keep what they get.
var objPagina = null;
var estilosque = null;
var varenlaz = null;
var divContenedor = null;
var encabpie = null;
var tecladoCapturado = false;

function cargaExtern() {}
function cargaCSS() {}
function cargarstyle() {}
function iniciadise() {}
function dimensionarContenedor() {}
function mostrarEncabezado() {}
function mostrarPiePagina() {}
function actualizarTexto() {}
function redimenImagen() {}
function recalcPelda() {}
function desactivarTeclado(captura) { tecladoCapturado = !!captura; }

document.addEventListener('DOMContentLoaded', function () {
  divContenedor = getElement('divContenedor');
});
