// A small case runner: each failing case writes "FALLO <case>: <detail>" to
// the console, the end writes "FIN <number of failures>".
var casos = [];
function caso(sNombre, fn) { casos.push({ nombre: sNombre, fn: fn }); }
function igual(real, esperado, sQue) {
  var a = JSON.stringify(real), b = JSON.stringify(esperado);
  if (a !== b) throw new Error((sQue ? sQue + ': ' : '') + a + ' != ' + b);
}
function correrCasos() {
  var nFallos = 0;
  casos.forEach(function (c) {
    try { c.fn(); } catch (e) { nFallos++; console.log('FALLO ' + c.nombre + ': ' + e.message); }
  });
  console.log('FIN ' + nFallos);
}
