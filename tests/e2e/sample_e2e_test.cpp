// sample_e2e_test.cpp: the sample world answers as its comments promise.
// placeholder filled below
