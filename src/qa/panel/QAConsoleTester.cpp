/*
 * One counter numbers all three messages: the first call logs 0, 1, 2 and the next 3, 4, 5.
 */
#include "qa/panel/QAConsoleTester.h"

DESCRIBE(QAConsoleTester, Behaviour);
DESCRIBE_METHODS(QAConsoleTester, CreateLog);

void QAConsoleTester::CreateLog() {
  Log::Info("Log number {}", counter++);
  Log::Error("Log Error number {}", counter++);
  Log::Warning("Log Warning number {}", counter++);
}
