#pragma once

class Signals {
public:
    /// Makes SIGINT and SIGTERM an ordinary quit. One that is repeated a second later or more ends
    /// the process outright, as a script that never returns would otherwise hold it for ever.
    ///
    /// A closed socket and a file at its size limit become failed writes instead of signals.
    static void Install();
};
