/*
 * Keeps the one process-wide request in a function-local static, built empty on first use and
 * replaced by moving.
 */
#include "measure/profile/profile_name_request.h"

namespace {

ProfileNameRequest &request()
{
    static ProfileNameRequest s_request;
    return s_request;
}

} // namespace

void SetProfileNameRequest(ProfileNameRequest replacement)
{
    request() = std::move(replacement);
}

const ProfileNameRequest &GetProfileNameRequest()
{
    return request();
}
