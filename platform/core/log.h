// The diagnostic log: lines with a level, handed to every attached sink (stderr, trace, tests).
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace zb {

enum class LogLevel { Info, Warning, Error };
const char* levelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;
    void info(const std::string& text) { write(LogLevel::Info, text); }
    void warn(const std::string& text) { write(LogLevel::Warning, text); }
    void error(const std::string& text) { write(LogLevel::Error, text); }
    void write(LogLevel level, const std::string& text);
    int addSink(Sink sink);
    void removeSink(int id);
    int errorCount() const { return errors_; }

private:
    std::vector<std::pair<int, Sink>> sinks_;
    int nextId_ = 1;
    int errors_ = 0;
};

}  // namespace zb
