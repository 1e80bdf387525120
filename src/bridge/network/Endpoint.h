#pragma once

#include <string>
#include <utility>

namespace bridge
{

/// A host prefix of the backend: "api" for documents, "stats" for results.
class Domain
{
public:
    explicit Domain(std::string url) : _url(std::move(url)) {}

    [[nodiscard]] const std::string& Url() const { return _url; }

    static const Domain& Api()
    {
        static const Domain api("api"); // immutable, so it holds no process state
        return api;
    }
    static const Domain& Stats()
    {
        static const Domain stats("stats");
        return stats;
    }

private:
    std::string _url;
};

/// A backend path under one of the host prefixes, without a leading slash ("v1/level-config").
class Endpoint
{
public:
    Endpoint(const Domain& domain, std::string relativePath) : _domain(domain), _relativePath(std::move(relativePath))
    {
    }

    [[nodiscard]] const Domain& GetDomain() const { return _domain; }
    [[nodiscard]] const std::string& RelativePath() const { return _relativePath; }

private:
    Domain _domain;
    std::string _relativePath;
};

} // namespace bridge
