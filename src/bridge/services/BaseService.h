#pragma once

namespace bridge
{

/// The base of the services: each offers its operation family to the game.
template <typename InterOpAPIType>
class BaseService
{
public:
    explicit BaseService(InterOpAPIType& interOp) : InterOp(&interOp) {}
    BaseService(const BaseService&) = delete;
    BaseService& operator=(const BaseService&) = delete;

protected:
    ~BaseService() = default;

    InterOpAPIType* InterOp;
};

} // namespace bridge
