#pragma once
namespace gorvo {}
