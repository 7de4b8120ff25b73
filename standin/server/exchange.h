#pragma once

#include <map>
#include <string>

namespace standin {

/// One HTTP request as the server's core sees it, whatever carried it.
struct Request {
    std::string method;
    /// Without the query, such as "/api_en/plinks.php".
    std::string path;
    /// The raw text after "?", still percent-encoded.
    std::string query;
    /// Names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
};

struct Response {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    /// A short note for the request log; never a secret.
    std::string note;
};

}  // namespace standin
