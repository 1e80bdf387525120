#pragma once

namespace bridge
{

/// The base of the services: each offers its operation family to the game.
template <typename InterOpApiType>
class BaseService
{
public:
    explicit BaseService(InterOpApiType& interOp) : InterOp(&interOp) {}
    BaseService(const BaseService&) = delete;
    BaseService& operator=(const BaseService&) = delete;

protected:
    ~BaseService() = default;

    InterOpApiType* InterOp;
};

} // namespace bridge
