#pragma once
// What a form accessor reports: whether the field was found and read whole,
// and otherwise why not.
enum FormResult : int {
  FormOk = 0,
  FormTruncated = 1,
  FormBadType = 2,
  FormEmpty = 3,
  FormNotFound = 4,
  FormConstrained = 5,
  FormNoSuchChoice = 6,
  FormNoMemory = 7,
};
