#pragma once

// The sets whose images are unions of straight strokes: 19 x 19 characters
// with 1023 and 4095 classes, 32 x 32 characters with 127 classes, and the
// 32 x 32 image retrieval set. Each writes one engine data file under the
// current file name of its kind and returns 0 when it was written whole, 1
// otherwise; the recognition generators and the retrieval generators draw
// from the shared random sequence.

int GenerateStroke1023Trn();
int GenerateStroke1023Rtn();
int GenerateStroke1023Rec();
int GenerateStroke4095Trn();
int GenerateStroke4095Rtn();
int GenerateStroke4095Rec();
int GenerateStroke127Trn();
int GenerateStroke127Rtn();
int GenerateStroke127Rec();
int GenerateRetrievalTrn();
int GenerateRetrievalRtn();
int GenerateRetrievalRec();
