#pragma once
// Stored field size of an answer field: the width of its column in the
// recorded data, with its integer length and decimals.
class TVariableQue;

// The size of v, or of the registered field nNum when v is null (0 when there
// is none). nLon1 and nLon2 hold the starting length and decimals and take
// the computed ones; some rules keep or compare against the starting values.
int CalculaTamCamGra(int nNum, int& nLon1, int& nLon2, TVariableQue* v);
