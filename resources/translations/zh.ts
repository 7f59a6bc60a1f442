<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Corvane UPS monitor</source>
        <translation>Corvane UPS 监控</translation>
    </message>
    <message>
        <source>Watches one UPS and shuts the computer down safely.</source>
        <translation>监视一台UPS，并安全关闭计算机。</translation>
    </message>
    <message>
        <source>&lt;u&gt;User Manual&lt;/u&gt;</source>
        <translation>&lt;u&gt;用户手册&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation>快速设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Shows the UPS&apos;s readings and events, keeps their logs and runs the shutdown settings of the monitor.</source>
        <translation>显示UPS的读数和事件，保存其日志，并执行监控程序的关机设置。</translation>
    </message>
    <message>
        <source>The user manual %1 could not be opened.</source>
        <translation>无法打开用户手册 %1。</translation>
    </message>
    <message>
        <source>The user manual is not installed: %1 was not found.</source>
        <translation>未安装用户手册:找不到 %1。</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>用户手册</translation>
    </message>
</context>
<context>
    <name>AlarmPopup</name>
    <message>
        <source>Shutdown countdown:</source>
        <translation>关机倒计时：</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation>天</translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
</context>
<context>
    <name>AuthDialog</name>
    <message>
        <source>Login Information</source>
        <translation>登录信息</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>账户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Use a Secure Password Authentication</source>
        <translation>使用安全密码验证</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty,the length is not more than 100.</source>
        <translation>内容不能为空，长度不超过100。</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty,the length is not more than 32.</source>
        <translation>内容不能为空，长度不超过32。</translation>
    </message>
</context>
<context>
    <name>BatterySetDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Tip:Used to calculate the battery remaining capacity and remaining time</source>
        <translation>提示：用于计算电池剩余容量和剩余时间</translation>
    </message>
    <message>
        <source>Group of Battery </source>
        <translation>电池组数 </translation>
    </message>
    <message>
        <source>(Input Range:1~99)</source>
        <translation>(输入范围:1~99)</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>电池节数</translation>
    </message>
    <message>
        <source>Enable Battery Remain Time Estimate</source>
        <translation>启用电池剩余时间估算</translation>
    </message>
    <message>
        <source>Basic Parameter</source>
        <translation>基本参数</translation>
    </message>
    <message>
        <source>UPS Power(KVA)</source>
        <translation>UPS功率(KVA)</translation>
    </message>
    <message>
        <source>(Input Range:0.1~1000)</source>
        <translation>(输入范围:0.1~1000)</translation>
    </message>
    <message>
        <source>Battery Rated Capacity(Ah)</source>
        <translation>电池额定容量(Ah)</translation>
    </message>
    <message>
        <source>(Input Range:1~250)</source>
        <translation>(输入范围:1~250)</translation>
    </message>
    <message>
        <source>Date of Battery Installation</source>
        <translation>电池安装日期</translation>
    </message>
    <message>
        <source>(YYYY/MM/DD)</source>
        <translation>(年/月/日)</translation>
    </message>
    <message>
        <source>Cell Battery Full Charge Voltage(V)</source>
        <translation>单节电池充满电压(V)</translation>
    </message>
    <message>
        <source>(Input Range:0.01~99.99) </source>
        <translation>(输入范围:0.01~99.99) </translation>
    </message>
    <message>
        <source>Cell Battery End of Discharge Voltage(V)</source>
        <translation>单节电池放电终止电压(V)</translation>
    </message>
    <message>
        <source>Battery Boost Time(Min)</source>
        <translation>电池均充时间(分钟)</translation>
    </message>
    <message>
        <source>Battery Float Time(Min)</source>
        <translation>电池浮充时间(分钟)</translation>
    </message>
    <message>
        <source>Constant Current Discharge Table</source>
        <translation>恒流放电表</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>User-Defined</source>
        <translation>用户自定义</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>ClearDialog</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Records?</source>
        <translation>的记录？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>One Month Ago</source>
        <translation>一个月前</translation>
    </message>
    <message>
        <source>Three Month Ago</source>
        <translation>三个月前</translation>
    </message>
    <message>
        <source>Six Month Ago</source>
        <translation>六个月前</translation>
    </message>
    <message>
        <source>One Year Ago</source>
        <translation>一年前</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure to delete one month ago record?</source>
        <translation>确定要删除一个月前的记录吗？</translation>
    </message>
    <message>
        <source>Are you sure to delete three month ago record?</source>
        <translation>确定要删除三个月前的记录吗？</translation>
    </message>
    <message>
        <source>Are you sure to delete six month ago record?</source>
        <translation>确定要删除六个月前的记录吗？</translation>
    </message>
    <message>
        <source>Are you sure to delete one year ago record?</source>
        <translation>确定要删除一年前的记录吗？</translation>
    </message>
    <message>
        <source>Are you sure to delete all record?</source>
        <translation>确定要删除所有记录吗？</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>The Last Shutdown Time:</source>
        <translation>上次关机时间:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The Last Number(s) of Closed File:</source>
        <translation>上次关闭的文件数:</translation>
    </message>
    <message>
        <source>The Last Number(s) of Saved File:</source>
        <translation>上次保存的文件数:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ConstantPowerDischargeTableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Constant Power Discharge Table</source>
        <translation>恒功率放电表</translation>
    </message>
    <message>
        <source>If there is no corresponding parameter, use the value 0</source>
        <translation>若无对应参数，请填0</translation>
    </message>
    <message>
        <source>Time(min)</source>
        <translation>时间(分钟)</translation>
    </message>
    <message>
        <source>Watts(w)</source>
        <translation>功率(W)</translation>
    </message>
    <message>
        <source>Constant Power Discharge Table Effective Number </source>
        <translation>恒功率放电表有效行数 </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The set num beyond 2-20,please change it!</source>
        <translation>设置的行数超出2-20，请修改！</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ControlDialog</name>
    <message>
        <source>UPS Control</source>
        <translation>UPS控制</translation>
    </message>
    <message>
        <source>Battery Test 10 Seconds</source>
        <translation>电池测试10秒</translation>
    </message>
    <message>
        <source>Battery Low Voltage Test</source>
        <translation>电池低电压测试</translation>
    </message>
    <message>
        <source>Switch Buzzer</source>
        <translation>切换蜂鸣器</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>取消测试</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>取消关机</translation>
    </message>
    <message>
        <source>Battery Test</source>
        <translation>电池测试</translation>
    </message>
    <message>
        <source>(1-99) Minute(s)</source>
        <translation>(1-99) 分钟</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS</source>
        <translation>关闭操作系统和UPS</translation>
    </message>
    <message>
        <source>Auto starting up and shutdown</source>
        <translation>自动开机和关机</translation>
    </message>
    <message>
        <source>power rate:</source>
        <translation>额定功率:</translation>
    </message>
    <message>
        <source>KVA</source>
        <translation>KVA</translation>
    </message>
    <message>
        <source>Auto starting up</source>
        <translation>自动开机</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>starting up power:</source>
        <translation>开机功率:</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>starting up delay:</source>
        <translation>开机延时:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>自动关机</translation>
    </message>
    <message>
        <source>shutdown power:</source>
        <translation>关机功率:</translation>
    </message>
    <message>
        <source>shutdown delay:</source>
        <translation>关机延时:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Battery test 10 seconds ?</source>
        <translation>电池测试10秒?</translation>
    </message>
    <message>
        <source>Battery low voltage test ?</source>
        <translation>电池低电压测试?</translation>
    </message>
    <message>
        <source>Switch buzzer?</source>
        <translation>切换蜂鸣器?</translation>
    </message>
    <message>
        <source>Cancel test ?</source>
        <translation>取消测试?</translation>
    </message>
    <message>
        <source>Cancel shutdown ?</source>
        <translation>取消关机?</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>电池测试</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS ?
Tip:you had checked shutdown parameters 
in &apos;Settings&apos; before execute the command </source>
        <translation>关闭操作系统和UPS?
提示:执行该命令前请确认已在
“设置”中检查过关机参数 </translation>
    </message>
    <message>
        <source>Tip:some machines don&apos;t support for those command!</source>
        <translation>提示:部分机型不支持这些命令!</translation>
    </message>
    <message>
        <source>Tip:The function support for high frequency series only and work on Bypass or Standby mode!</source>
        <translation>提示:该功能仅支持高频系列,且须工作在旁路或待机模式!</translation>
    </message>
    <message>
        <source>the value out of range %1~%2 </source>
        <translation>数值超出范围 %1~%2 </translation>
    </message>
    <message>
        <source>This UPS link has no cancel command. The UPS still turns its output off when its delay runs out, and a power-off that has begun still comes before that.</source>
        <translation>此 UPS 连接没有取消关机的命令。UPS 仍会在延时结束时关闭输出，已开始的关机仍会在此之前进行。</translation>
    </message>
</context>
<context>
    <name>DataChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>Binary data</source>
        <translation>二进制数据</translation>
    </message>
</context>
<context>
    <name>DatedLogPage</name>
    <message>
        <source>Select Date:</source>
        <translation>选择日期：</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>清除 </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>file open failed</source>
        <translation>文件打开失败</translation>
    </message>
</context>
<context>
    <name>DynamicChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>EmailDialog</name>
    <message>
        <source>Email-enabled</source>
        <translation>启用邮件</translation>
    </message>
    <message>
        <source>Sender Set</source>
        <translation>发件人设置</translation>
    </message>
    <message>
        <source>Sender Display Name:</source>
        <translation>发件人显示名称：</translation>
    </message>
    <message>
        <source>Sender Email Address:</source>
        <translation>发件人邮件地址：</translation>
    </message>
    <message>
        <source>SMTP Server Address:</source>
        <translation>SMTP服务器地址：</translation>
    </message>
    <message>
        <source>SMTP Server Port:</source>
        <translation>SMTP服务器端口：</translation>
    </message>
    <message>
        <source>Server Requires Password Authentication</source>
        <translation>服务器需要密码验证</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>邮件地址</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Events Setting</source>
        <translation>事件设置</translation>
    </message>
    <message>
        <source>Sending Daily Data Report Time(HH:MM:SS)</source>
        <translation>每日数据报告发送时间(时:分:秒)</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Sending Monthly Event Report Date</source>
        <translation>每月事件报告发送日期</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The form of email user is error !</source>
        <translation>邮件地址格式错误！</translation>
    </message>
    <message>
        <source>Add Email Address</source>
        <translation>添加邮件地址</translation>
    </message>
    <message>
        <source>Modify Email Address</source>
        <translation>修改邮件地址</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>登录信息</translation>
    </message>
    <message>
        <source>The &quot;Sender Set&quot; tab can&apos;t be empty!</source>
        <translation>“发件人设置”不能为空！</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>日志事件：</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Successfully send email !</source>
        <translation>邮件发送成功！</translation>
    </message>
    <message>
        <source>Send email failed,network error or configure error!</source>
        <translation>邮件发送失败，网络错误或配置错误！</translation>
    </message>
    <message>
        <source>The SMTP server port must be a number from 1 to 65535.</source>
        <translation>SMTP 服务器端口必须是 1 到 65535 之间的数字。</translation>
    </message>
</context>
<context>
    <name>EmailThread</name>
    <message>
        <source>UPS Report</source>
        <translation>UPS报告</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>记录事件：</translation>
    </message>
</context>
<context>
    <name>EmailUserDialog</name>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source> Repeat address!</source>
        <translation> 地址重复！</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The form of address is error !</source>
        <translation>地址格式错误！</translation>
    </message>
</context>
<context>
    <name>EventLogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>Event description</source>
        <translation>事件描述</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
</context>
<context>
    <name>EventSetDialog</name>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Event Setting</source>
        <translation>事件设置</translation>
    </message>
</context>
<context>
    <name>LinkThread</name>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>%1: permission denied; this user has no right to open it</source>
        <translation>%1：权限被拒绝；此用户无权打开该端口</translation>
    </message>
    <message>
        <source>%1: permission denied; this user may open it after joining group &quot;%2&quot; and logging in again</source>
        <translation>%1：权限被拒绝；此用户加入“%2”组并重新登录后即可打开</translation>
    </message>
    <message>
        <source>%1: the port does not exist; the device is unplugged or the name is wrong</source>
        <translation>%1：端口不存在；设备已拔出或名称有误</translation>
    </message>
    <message>
        <source>%1: the port is busy; another program holds it</source>
        <translation>%1：端口被占用；另一个程序正在使用它</translation>
    </message>
    <message>
        <source>%1: the port is busy; %2 (process %3) holds it</source>
        <translation>%1：端口被占用；%2（进程 %3）正在使用它</translation>
    </message>
    <message>
        <source>%1: the port is busy; process %2 holds it</source>
        <translation>%1：端口被占用；进程 %2 正在使用它</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 is stale: its process %4 has ended; remove it as root, or restart the computer</source>
        <translation>%1：用户 %3 的锁文件 %2 已失效：其进程 %4 已结束；请以 root 身份删除该文件，或重新启动计算机</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 is stale: its process %4 (%5) has ended; remove it as root, or restart the computer</source>
        <translation>%1：用户 %3 的锁文件 %2 已失效：其进程 %4（%5）已结束；请以 root 身份删除该文件，或重新启动计算机</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 names no process; if no other program uses the port, remove it (as root if need be) or restart the computer</source>
        <translation>%1：用户 %3 的锁文件 %2 未指明任何进程；如果没有其他程序在使用该端口，请删除该文件（必要时以 root 身份），或重新启动计算机</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 cannot be read; if no other program uses the port, remove it (as root if need be) or restart the computer</source>
        <translation>%1：无法读取用户 %3 的锁文件 %2；如果没有其他程序在使用该端口，请删除该文件（必要时以 root 身份），或重新启动计算机</translation>
    </message>
    <message>
        <source>%1: the port cannot be opened: %2</source>
        <translation>%1：无法打开端口：%2</translation>
    </message>
</context>
<context>
    <name>LogPrintJob</name>
    <message>
        <source>Printing...</source>
        <translation>正在打印…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Tab 1</source>
        <translation>标签 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>标签 2</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>事件记录</translation>
    </message>
    <message>
        <source>Data Log</source>
        <translation>数据记录</translation>
    </message>
    <message>
        <source>SMS Log</source>
        <translation>短信记录</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>调试记录</translation>
    </message>
    <message>
        <source>Available space:</source>
        <translation>可用空间：</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>总空间：</translation>
    </message>
    <message>
        <source>Available space is less than 50M!</source>
        <translation>可用空间不足 50M！</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Input Voltage</source>
        <translation>输入电压</translation>
    </message>
    <message>
        <source>Input Abnormal Voltage</source>
        <translation>输入异常电压</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>输出电压</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>负载率</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>输入频率</translation>
    </message>
    <message>
        <source>Battery Voltage</source>
        <translation>电池电压</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Battery Capacity</source>
        <translation>电池容量</translation>
    </message>
    <message>
        <source>SurplusTime</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Beeper Alarm</source>
        <translation>蜂鸣器告警</translation>
    </message>
    <message>
        <source>Beeper Close</source>
        <translation>蜂鸣器关闭</translation>
    </message>
    <message>
        <source>Beeper Turn On</source>
        <translation>蜂鸣器开启</translation>
    </message>
    <message>
        <source>Shutdown Active</source>
        <translation>关机进行中</translation>
    </message>
    <message>
        <source>Test in Progress</source>
        <translation>测试进行中</translation>
    </message>
    <message>
        <source>UPS Type</source>
        <translation>UPS类型</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线式</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>后备式</translation>
    </message>
    <message>
        <source>UPS Status</source>
        <translation>UPS状态</translation>
    </message>
    <message>
        <source>UPS Normal</source>
        <translation>UPS正常</translation>
    </message>
    <message>
        <source>UPS Fault</source>
        <translation>UPS故障</translation>
    </message>
    <message>
        <source>UPS Operating Mode</source>
        <translation>UPS工作模式</translation>
    </message>
    <message>
        <source>Inverter Mode</source>
        <translation>逆变模式</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>旁路模式</translation>
    </message>
    <message>
        <source>Buck Active</source>
        <translation>降压工作</translation>
    </message>
    <message>
        <source>Battery Low</source>
        <translation>电池电压低</translation>
    </message>
    <message>
        <source>Utility Status</source>
        <translation>市电状态</translation>
    </message>
    <message>
        <source>Utility Normal</source>
        <translation>市电正常</translation>
    </message>
    <message>
        <source>Utility Fault</source>
        <translation>市电异常</translation>
    </message>
    <message>
        <source>Rating Voltage</source>
        <translation>额定电压</translation>
    </message>
    <message>
        <source>Rating Current</source>
        <translation>额定电流</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>UPS Model</source>
        <translation>UPS型号</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>R Phase Input Voltage</source>
        <translation>R相输入电压</translation>
    </message>
    <message>
        <source>S Phase Input Voltage</source>
        <translation>S相输入电压</translation>
    </message>
    <message>
        <source>T Phase Input Voltage</source>
        <translation>T相输入电压</translation>
    </message>
    <message>
        <source>R Phase Bypass Voltage</source>
        <translation>R相旁路电压</translation>
    </message>
    <message>
        <source>S Phase Bypass Voltage</source>
        <translation>S相旁路电压</translation>
    </message>
    <message>
        <source>T Phase Bypass Voltage</source>
        <translation>T相旁路电压</translation>
    </message>
    <message>
        <source>R Phase Output Voltage</source>
        <translation>R相输出电压</translation>
    </message>
    <message>
        <source>S Phase Output Voltage</source>
        <translation>S相输出电压</translation>
    </message>
    <message>
        <source>T Phase Output Voltage</source>
        <translation>T相输出电压</translation>
    </message>
    <message>
        <source>Loading Of R</source>
        <translation>R相负载</translation>
    </message>
    <message>
        <source>Loading Of S</source>
        <translation>S相负载</translation>
    </message>
    <message>
        <source>Loading Of T</source>
        <translation>T相负载</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>Charge Current</source>
        <translation>充电电流</translation>
    </message>
    <message>
        <source>C</source>
        <translation>℃</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>旁路频率</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>输出频率</translation>
    </message>
    <message>
        <source>Run Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Rectifier Status</source>
        <translation>整流器状态</translation>
    </message>
    <message>
        <source>Battery Charging Status</source>
        <translation>电池充电状态</translation>
    </message>
    <message>
        <source>Float Charge</source>
        <translation>浮充</translation>
    </message>
    <message>
        <source>Boost Charge</source>
        <translation>均充</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>系统状态</translation>
    </message>
    <message>
        <source>AC Normal</source>
        <translation>交流正常</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>电池供电</translation>
    </message>
    <message>
        <source>Three in Three out</source>
        <translation>三进三出</translation>
    </message>
    <message>
        <source>Three in One out</source>
        <translation>三进单出</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>电池电压低</translation>
    </message>
    <message>
        <source>Low Battery Shutdown</source>
        <translation>电池电压低关机</translation>
    </message>
    <message>
        <source>Rectifier Rotation Error</source>
        <translation>整流器相序错误</translation>
    </message>
    <message>
        <source>Inverter Status</source>
        <translation>逆变器状态</translation>
    </message>
    <message>
        <source>Static Switch Status</source>
        <translation>静态开关状态</translation>
    </message>
    <message>
        <source>Bypass AC Status</source>
        <translation>旁路交流状态</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Bypass Breaker Status</source>
        <translation>旁路开关状态</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>On</source>
        <translation>闭合</translation>
    </message>
    <message>
        <source>Bypass Frequency Fail</source>
        <translation>旁路频率异常</translation>
    </message>
    <message>
        <source>Short Circuit Shutdown</source>
        <translation>短路关机</translation>
    </message>
    <message>
        <source>Over Temperature Shutdown</source>
        <translation>过温关机</translation>
    </message>
    <message>
        <source>Fail Shutdown</source>
        <translation>故障关机</translation>
    </message>
    <message>
        <source>Over Load Shutdown</source>
        <translation>过载关机</translation>
    </message>
    <message>
        <source>Bypass Breaker on Shutdown</source>
        <translation>旁路开关闭合关机</translation>
    </message>
    <message>
        <source>High DC Shutdown</source>
        <translation>直流过压关机</translation>
    </message>
    <message>
        <source>EPO</source>
        <translation>紧急关机</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Rect. Voltage</source>
        <translation>整流电压</translation>
    </message>
    <message>
        <source>Rect. Frequency</source>
        <translation>整流频率</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>旁路电压</translation>
    </message>
    <message>
        <source>Power Rating</source>
        <translation>额定功率</translation>
    </message>
    <message>
        <source>Buzzer alarm close</source>
        <translation>蜂鸣器告警关闭</translation>
    </message>
    <message>
        <source>Buzzer alarm turn on</source>
        <translation>蜂鸣器告警开启</translation>
    </message>
    <message>
        <source>Shutdown mode inactive</source>
        <translation>关机模式解除</translation>
    </message>
    <message>
        <source>Shutdown mode active</source>
        <translation>关机模式启动</translation>
    </message>
    <message>
        <source>Test in progress disappeared</source>
        <translation>测试结束</translation>
    </message>
    <message>
        <source>Test in progress happen</source>
        <translation>测试开始</translation>
    </message>
    <message>
        <source>Online UPS</source>
        <translation>在线式UPS</translation>
    </message>
    <message>
        <source>Backup UPS</source>
        <translation>后备式UPS</translation>
    </message>
    <message>
        <source>UPS normal</source>
        <translation>UPS正常</translation>
    </message>
    <message>
        <source>UPS fault</source>
        <translation>UPS故障</translation>
    </message>
    <message>
        <source>UPS inverter mode</source>
        <translation>UPS逆变模式</translation>
    </message>
    <message>
        <source>UPS bypass mode</source>
        <translation>UPS旁路模式</translation>
    </message>
    <message>
        <source>Battery voltage normal</source>
        <translation>电池电压正常</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>电池电压低</translation>
    </message>
    <message>
        <source>Utility supply normal</source>
        <translation>市电恢复正常</translation>
    </message>
    <message>
        <source>Utility supply fault</source>
        <translation>市电异常</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Rectifier run stop</source>
        <translation>整流器停止</translation>
    </message>
    <message>
        <source>Rectifier operating</source>
        <translation>整流器运行</translation>
    </message>
    <message>
        <source>Battery float charge</source>
        <translation>电池浮充</translation>
    </message>
    <message>
        <source>Battery boost charge</source>
        <translation>电池均充</translation>
    </message>
    <message>
        <source>Systen AC normal</source>
        <translation>系统交流正常</translation>
    </message>
    <message>
        <source>System backup up</source>
        <translation>系统电池供电</translation>
    </message>
    <message>
        <source>Three in three out</source>
        <translation>三进三出</translation>
    </message>
    <message>
        <source>Three in one out</source>
        <translation>三进单出</translation>
    </message>
    <message>
        <source>Battery normal</source>
        <translation>电池正常</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>电池电压低</translation>
    </message>
    <message>
        <source>Low battery shutdown disappeared</source>
        <translation>电池电压低关机解除</translation>
    </message>
    <message>
        <source>Low battery shutdown happen</source>
        <translation>电池电压低关机</translation>
    </message>
    <message>
        <source>Rectifier rotation error disappeared</source>
        <translation>整流器相序错误解除</translation>
    </message>
    <message>
        <source>Rectifier rotation error happen</source>
        <translation>整流器相序错误</translation>
    </message>
    <message>
        <source>Inverter run stop</source>
        <translation>逆变器停止</translation>
    </message>
    <message>
        <source>Inverter operating</source>
        <translation>逆变器运行</translation>
    </message>
    <message>
        <source>Static switch in bypass mode</source>
        <translation>静态开关处于旁路模式</translation>
    </message>
    <message>
        <source>Static switch in inverter mode</source>
        <translation>静态开关处于逆变模式</translation>
    </message>
    <message>
        <source>Bypass AC abnormal</source>
        <translation>旁路交流异常</translation>
    </message>
    <message>
        <source>Bypass AC normal</source>
        <translation>旁路交流正常</translation>
    </message>
    <message>
        <source>Bypass breaker open</source>
        <translation>旁路开关断开</translation>
    </message>
    <message>
        <source>Bypass breaker on</source>
        <translation>旁路开关闭合</translation>
    </message>
    <message>
        <source>Bypass frequency normal</source>
        <translation>旁路频率正常</translation>
    </message>
    <message>
        <source>Bypass frequency abnormal</source>
        <translation>旁路频率异常</translation>
    </message>
    <message>
        <source>Short circuit shutdown disappeared</source>
        <translation>短路关机解除</translation>
    </message>
    <message>
        <source>Short circuit shutdown happen</source>
        <translation>短路关机</translation>
    </message>
    <message>
        <source>Over temperature shutdown disappeared</source>
        <translation>过温关机解除</translation>
    </message>
    <message>
        <source>Over temperature shutdown happen</source>
        <translation>过温关机</translation>
    </message>
    <message>
        <source>Fail shutdown disappeared</source>
        <translation>故障关机解除</translation>
    </message>
    <message>
        <source>Fail shutdown happen</source>
        <translation>故障关机</translation>
    </message>
    <message>
        <source>Over load shutdown disappeared</source>
        <translation>过载关机解除</translation>
    </message>
    <message>
        <source>Over load shutdown happen</source>
        <translation>过载关机</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown disappeared</source>
        <translation>旁路开关闭合关机解除</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown happen</source>
        <translation>旁路开关闭合关机</translation>
    </message>
    <message>
        <source>High DC disappeared</source>
        <translation>直流过压解除</translation>
    </message>
    <message>
        <source>High DC happen</source>
        <translation>直流过压</translation>
    </message>
    <message>
        <source>EPO disappeared</source>
        <translation>紧急关机解除</translation>
    </message>
    <message>
        <source>EPO happen</source>
        <translation>紧急关机</translation>
    </message>
    <message>
        <source>Utility normal</source>
        <translation>市电正常</translation>
    </message>
    <message>
        <source>Utility fail</source>
        <translation>市电故障</translation>
    </message>
    <message>
        <source>Shutdown inactive</source>
        <translation>关机解除</translation>
    </message>
    <message>
        <source>Shutdown active</source>
        <translation>关机启动</translation>
    </message>
    <message>
        <source>Battery test command</source>
        <translation>电池测试命令</translation>
    </message>
    <message>
        <source>Buzzer close command</source>
        <translation>关闭蜂鸣器命令</translation>
    </message>
    <message>
        <source>Cancel test command</source>
        <translation>取消测试命令</translation>
    </message>
    <message>
        <source>Cancel shutdown command</source>
        <translation>取消关机命令</translation>
    </message>
    <message>
        <source>UPS shutdown command</source>
        <translation>UPS关机命令</translation>
    </message>
    <message>
        <source>UPS standby command</source>
        <translation>UPS待机命令</translation>
    </message>
    <message>
        <source>Schedule start UPS command</source>
        <translation>定时开启UPS命令</translation>
    </message>
    <message>
        <source>Schedule shutdown UPS command</source>
        <translation>定时关闭UPS命令</translation>
    </message>
    <message>
        <source>Schedule test command</source>
        <translation>定时测试命令</translation>
    </message>
    <message>
        <source>UPS connected</source>
        <translation>UPS已连接</translation>
    </message>
    <message>
        <source>UPS unconnected</source>
        <translation>UPS未连接</translation>
    </message>
    <message>
        <source>This is test SMS!</source>
        <translation>这是一条测试短信！</translation>
    </message>
    <message>
        <source>This is test Email</source>
        <translation>这是一封测试邮件</translation>
    </message>
    <message>
        <source>Shutdown OS</source>
        <translation>关闭操作系统</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>打开失败</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>邮件发送成功</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>邮件发送失败</translation>
    </message>
    <message>
        <source>Schedule countdown start</source>
        <translation>定时倒计时开始</translation>
    </message>
    <message>
        <source>Schedule countdown cancel</source>
        <translation>定时倒计时取消</translation>
    </message>
    <message>
        <source>Auto startingup set success</source>
        <translation>自动开机设置成功</translation>
    </message>
    <message>
        <source>Auto startingup set failed</source>
        <translation>自动开机设置失败</translation>
    </message>
    <message>
        <source>Auto startingup power set success</source>
        <translation>自动开机功率设置成功</translation>
    </message>
    <message>
        <source>Auto startingup power set failed</source>
        <translation>自动开机功率设置失败</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set success</source>
        <translation>自动开机延时设置成功</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set failed</source>
        <translation>自动开机延时设置失败</translation>
    </message>
    <message>
        <source>Auto shutdown set success</source>
        <translation>自动关机设置成功</translation>
    </message>
    <message>
        <source>Auto shutdown set failed</source>
        <translation>自动关机设置失败</translation>
    </message>
    <message>
        <source>Auto shutdown power set success</source>
        <translation>自动关机功率设置成功</translation>
    </message>
    <message>
        <source>Auto shutdown power set failed</source>
        <translation>自动关机功率设置失败</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set success</source>
        <translation>自动关机延时设置成功</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set failed</source>
        <translation>自动关机延时设置失败</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>主窗口</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>电池节数</translation>
    </message>
    <message>
        <source>Group of Battery</source>
        <translation>电池组数</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>日志文件</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>关闭文件</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;No Communication&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;通信中断&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=yellow&gt;Connecting&lt;/font&gt;</source>
        <translation>&lt;font color=yellow&gt;正在连接&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>连接成功</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;通信失败&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Open Failed&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;打开失败&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Battery Discharge Time</source>
        <translation>电池放电时间</translation>
    </message>
    <message>
        <source>Shutdown System Countdown</source>
        <translation>系统关机倒计时</translation>
    </message>
    <message>
        <source>Battery Remaining Time</source>
        <translation>电池剩余时间</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Run Time:</source>
        <translation>运行时间：</translation>
    </message>
    <message>
        <source>Run time:</source>
        <translation>运行时间：</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>短信：</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>串口已关闭</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Serial port open failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;串口打开失败&lt;/font&gt;</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>无SIM卡</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM卡未注册</translation>
    </message>
    <message>
        <source>Modem connection failure</source>
        <translation>调制解调器连接失败</translation>
    </message>
    <message>
        <source>Modem connection successful</source>
        <translation>调制解调器连接成功</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Do you want to exit </source>
        <translation>是否要退出 </translation>
    </message>
    <message>
        <source>%1 (demo)</source>
        <translation>%1（演示）</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Data View</source>
        <translation>数据视图</translation>
    </message>
    <message>
        <source>Curve View</source>
        <translation>曲线视图</translation>
    </message>
    <message>
        <source>Rate View</source>
        <translation>额定值视图</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>State View</source>
        <translation>状态视图</translation>
    </message>
    <message>
        <source>Schedule management</source>
        <translation>计划管理</translation>
    </message>
    <message>
        <source>UPS Control</source>
        <translation>UPS 控制</translation>
    </message>
    <message>
        <source>Serial port is the UPS&apos;s port</source>
        <translation>串口是 UPS 的通讯端口</translation>
    </message>
</context>
<context>
    <name>ParamSetDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Public Param</source>
        <translation>常规参数</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>短信</translation>
    </message>
    <message>
        <source>Battery Remain Time Estimate</source>
        <translation>电池剩余时间估算</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The value of battery low voltage countdown not more than %1</source>
        <translation>电池低电压倒计时的值不能大于 %1</translation>
    </message>
    <message>
        <source>The SMS communication port and the UPS communication port can&apos;t be same !</source>
        <translation>短信通讯端口与 UPS 通讯端口不能相同！</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The account and password of mail can not be empty!</source>
        <translation>邮件的帐号和密码不能为空！</translation>
    </message>
    <message>
        <source>The settings could not be written to the folder %1. They are in use now, but the next start will not have them.</source>
        <translation>无法将设置写入文件夹 %1。设置现在已生效，但下次启动时将不会保留。</translation>
    </message>
    <message>
        <source>The settings were imported or restored and take effect when the program starts again. Until then nothing set in this dialog can be saved: OK closes it without saving, Cancel returns to it.</source>
        <translation>配置已被导入或恢复，将在程序重新启动后生效。在此之前，本对话框中的任何设置都无法保存：“确定”不保存并关闭对话框，“取消”返回对话框。</translation>
    </message>
</context>
<context>
    <name>PowerOffReadiness</name>
    <message>
        <source>systemd-logind cannot be asked (%1)</source>
        <translation>无法询问 systemd-logind（%1）</translation>
    </message>
    <message>
        <source>systemd-logind cannot be asked</source>
        <translation>无法询问 systemd-logind</translation>
    </message>
    <message>
        <source>this user may not power the machine off</source>
        <translation>此用户无权关闭本机电源</translation>
    </message>
    <message>
        <source>this user may power off only after typing a password</source>
        <translation>此用户须输入密码后才能关机</translation>
    </message>
    <message>
        <source>this system cannot power off</source>
        <translation>本系统无法关机</translation>
    </message>
    <message>
        <source>systemd-logind answers &quot;%1&quot;</source>
        <translation>systemd-logind 的回答为“%1”</translation>
    </message>
    <message>
        <source>A power-off would fail: %1</source>
        <translation>关机将会失败：%1</translation>
    </message>
    <message>
        <source>The power-off failed</source>
        <translation>关机失败</translation>
    </message>
    <message>
        <source>The power-off failed: %1</source>
        <translation>关机失败：%1</translation>
    </message>
    <message>
        <source>The shutdown guard cannot run</source>
        <translation>关机守护程序无法运行</translation>
    </message>
    <message>
        <source>The shutdown guard cannot run: %1</source>
        <translation>关机守护程序无法运行：%1</translation>
    </message>
    <message>
        <source>A power-off of the previous run is pending at %1</source>
        <translation>上次运行的关机将于 %1 进行</translation>
    </message>
    <message>
        <source>A power-off of the previous run is pending at %1; Cancel Shutdown stops it once the UPS takes the cancel</source>
        <translation>上次运行的关机将于 %1 进行；UPS 接受取消后，“取消关机”即可将其停止</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The application is running!</source>
        <translation>程序已在运行！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>天</translation>
    </message>
</context>
<context>
    <name>RateForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>额定信息</translation>
    </message>
    <message>
        <source>Output Source</source>
        <translation>输出来源</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>电池模式</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>市电模式</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Time schedule</source>
        <translation>每周计划</translation>
    </message>
    <message>
        <source>Special schedule</source>
        <translation>特殊计划</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Next Time Shutdown:</source>
        <translation>下次关机时间:</translation>
    </message>
    <message>
        <source>Next Time Startup:</source>
        <translation>下次开机时间:</translation>
    </message>
    <message>
        <source>Next Time Selftest:</source>
        <translation>下次自检时间:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Tip:can&apos;t alone setup time of startup UPS,and make sure that you had
setup shutdown parameters in Settings before schedule manager</source>
        <translation>提示：不能单独设置UPS开机时间，
使用计划管理前请先在设置中设置好关机参数</translation>
    </message>
    <message>
        <source>Time of shutdown</source>
        <translation>关机时间</translation>
    </message>
    <message>
        <source>Time of startup</source>
        <translation>开机时间</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest </source>
        <translation>&lt;&lt;UPS自检 </translation>
    </message>
    <message>
        <source>minute(s)&gt;&gt; </source>
        <translation>分钟&gt;&gt; </translation>
    </message>
    <message>
        <source>&lt;&lt;Start up UPS &gt;&gt;</source>
        <translation>&lt;&lt;开启UPS &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Shutdown UPS &gt;&gt;</source>
        <translation>&lt;&lt;关闭UPS &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Low test &gt;&gt;</source>
        <translation>&lt;&lt;低电压测试 &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest 10s&gt;&gt;</source>
        <translation>&lt;&lt;UPS自检10秒&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Shut down UPS &gt;&gt;</source>
        <translation>&lt;&lt;关闭UPS &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest 10s&gt;&gt; </source>
        <translation>&lt;&lt;UPS自检10秒&gt;&gt; </translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source>Utility supply fault</source>
        <translation>市电异常</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>电池电压低</translation>
    </message>
    <message>
        <source>Schedule shutdown</source>
        <translation>定时关机</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low</source>
        <translation>市电异常
电池电压低</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault</source>
        <translation>电池电压低
市电异常</translation>
    </message>
    <message>
        <source>Battery voltage low
Schedule shutdown</source>
        <translation>电池电压低
定时关机</translation>
    </message>
    <message>
        <source>Schedule shutdown
Battery voltage low</source>
        <translation>定时关机
电池电压低</translation>
    </message>
    <message>
        <source>Utility supply fault
Schedule shutdown</source>
        <translation>市电异常
定时关机</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply fault</source>
        <translation>定时关机
市电异常</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault
Schedule shutdown</source>
        <translation>电池电压低
市电异常
定时关机</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low
Schedule shutdown</source>
        <translation>市电异常
电池电压低
定时关机</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply
Schedule shutdown</source>
        <translation>电池电压低
市电异常
定时关机</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply
Battery voltage low</source>
        <translation>定时关机
市电异常
电池电压低</translation>
    </message>
    <message>
        <source>Alarm Dialog</source>
        <translation>告警窗口</translation>
    </message>
</context>
<context>
    <name>ShutdownGuard</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>%1 is not an executable file</source>
        <translation>%1 不是可执行文件</translation>
    </message>
</context>
<context>
    <name>ShutdownSettingsPage</name>
    <message>
        <source>Shutdown Parameters</source>
        <translation>关机参数</translation>
    </message>
    <message>
        <source>When Mains Failure,Shut down OS in:</source>
        <translation>市电故障时，关闭操作系统于：</translation>
    </message>
    <message>
        <source>Min(s)</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>(0-2880)</source>
        <translation>(0-2880)</translation>
    </message>
    <message>
        <source>When Battery Low Voltage,Shut down OS in:</source>
        <translation>电池低电压时，关闭操作系统于：</translation>
    </message>
    <message>
        <source>(0-600)</source>
        <translation>(0-600)</translation>
    </message>
    <message>
        <source>Shutdown Operation System</source>
        <translation>关闭操作系统</translation>
    </message>
    <message>
        <source>Shutdown UPS Output</source>
        <translation>关闭 UPS 输出</translation>
    </message>
    <message>
        <source>Time to Shut down OS before UPS Turns off:</source>
        <translation>UPS 关闭前关闭操作系统的时间：</translation>
    </message>
    <message>
        <source>Additional Parameters</source>
        <translation>附加参数</translation>
    </message>
    <message>
        <source>Select Path to Save All Open Documents</source>
        <translation>选择保存所有打开文档的路径</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Execute External Program</source>
        <translation>执行外部程序</translation>
    </message>
    <message>
        <source>Max Running Time:</source>
        <translation>最长运行时间：</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Select the path to save</source>
        <translation>选择保存路径</translation>
    </message>
</context>
<context>
    <name>SinglePhaseAnalogPage</name>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>InputVolt(V)</source>
        <translation>输入电压 (V)</translation>
    </message>
    <message>
        <source>InputUnnormalVolt(V)</source>
        <translation>输入异常电压 (V)</translation>
    </message>
    <message>
        <source>OutputVolt(V)</source>
        <translation>输出电压 (V)</translation>
    </message>
    <message>
        <source>Load(%)</source>
        <translation>负载 (%)</translation>
    </message>
    <message>
        <source>InputFreq(Hz)</source>
        <translation>输入频率 (Hz)</translation>
    </message>
    <message>
        <source>BatteryVolt(V)</source>
        <translation>电池电压 (V)</translation>
    </message>
    <message>
        <source>Temperature(C)</source>
        <translation>温度 (℃)</translation>
    </message>
    <message>
        <source>BatteryCapacity(%)</source>
        <translation>电池容量 (%)</translation>
    </message>
    <message>
        <source>BatRemainingtime(M)</source>
        <translation>电池剩余时间 (分钟)</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>输入电压</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>输入异常电压</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>输出电压</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>输入频率</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>电池电压</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>电池容量</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>电池剩余时间</translation>
    </message>
</context>
<context>
    <name>SinglePhaseCurveView</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
<context>
    <name>SinglePhaseDataView</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>无通讯</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Successful Communication</source>
        <translation>通讯成功</translation>
    </message>
    <message>
        <source>Communication Failure</source>
        <translation>通讯失败</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>正在断开</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation>天,</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>通讯状态</translation>
    </message>
</context>
<context>
    <name>SmsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>SMS Communication</source>
        <translation>短信通信</translation>
    </message>
    <message>
        <source>Communication Status</source>
        <translation>通信状态</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>模块型号</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>运营商</translation>
    </message>
    <message>
        <source>Module Manufacturers</source>
        <translation>模块厂商</translation>
    </message>
    <message>
        <source>The Signal Quality</source>
        <translation>信号质量</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Short Message Center Address</source>
        <translation>短信中心号码</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>串口已关闭</translation>
    </message>
    <message>
        <source>Serial port open failure</source>
        <translation>串口打开失败</translation>
    </message>
    <message>
        <source>Serial port is the UPS&apos;s port</source>
        <translation>串口是 UPS 的通讯端口</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>无SIM卡</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM卡未注册</translation>
    </message>
    <message>
        <source>Communication OK</source>
        <translation>通信正常</translation>
    </message>
</context>
<context>
    <name>SmsLogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Event description</source>
        <translation>事件描述</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
</context>
<context>
    <name>SmsPhoneDialog</name>
    <message>
        <source>Phone No:</source>
        <translation>电话号码：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please input the phone number!</source>
        <translation>请输入电话号码！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The telephone number repeat!</source>
        <translation>电话号码重复！</translation>
    </message>
</context>
<context>
    <name>SmsSetDialog</name>
    <message>
        <source>SMS-enabled</source>
        <translation>启用短信</translation>
    </message>
    <message>
        <source>SMS Setting</source>
        <translation>短信设置</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>通信端口：</translation>
    </message>
    <message>
        <source>Modem Type:</source>
        <translation>调制解调器类型：</translation>
    </message>
    <message>
        <source>Phone No</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Events Setting</source>
        <translation>事件设置</translation>
    </message>
    <message>
        <source>Test Phone No.:</source>
        <translation>测试电话号码：</translation>
    </message>
    <message>
        <source>86</source>
        <translation>86</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>(Tip:Add country code before the phone number!)</source>
        <translation>（提示：请在电话号码前加上国家代码！）</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Add Phone Number</source>
        <translation>添加电话号码</translation>
    </message>
    <message>
        <source>Modify Phone Number</source>
        <translation>修改电话号码</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please input country code before test phone NO.!</source>
        <translation>请先输入国家代码再输入测试电话号码！</translation>
    </message>
    <message>
        <source>Please input the test phone NO.!</source>
        <translation>请输入测试电话号码！</translation>
    </message>
</context>
<context>
    <name>SmsThread</name>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>Smtp</name>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>输入电压</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>输入异常电压</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>输出电压</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>输入频率</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>电池电压</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>电池容量</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>电池剩余时间</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>输入电压 R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>输入电压 S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>输入电压 T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>旁路电压 R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>旁路电压 S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>旁路电压 T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>输出电压 R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>输出电压 S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>输出电压 T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>负载 R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>负载 S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>负载 T</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>电池剩余时间</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>电池放电电流</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>旁路频率</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>输出频率</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
</context>
<context>
    <name>SnmpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>SNMP Agent Settings</source>
        <translation>SNMP代理设置</translation>
    </message>
    <message>
        <source>Startup SNMP Agent</source>
        <translation>启动SNMP代理</translation>
    </message>
    <message>
        <source>Trap Notify</source>
        <translation>Trap通知</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>团体名</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>接收</translation>
    </message>
    <message>
        <source>mirelt</source>
        <translation>mirelt</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Tip: Community must be the same as with the host computer,or can&apos;t communicate&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;提示：团体名必须与主机一致，否则无法通信&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Ip input error,Please input again!</source>
        <translation>IP输入错误，请重新输入！</translation>
    </message>
    <message>
        <source>IP repeat,Please input again!</source>
        <translation>IP重复，请重新输入！</translation>
    </message>
</context>
<context>
    <name>SysSetDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>通讯端口</translation>
    </message>
    <message>
        <source>Monitor Mode:</source>
        <translation>监控模式:</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>通讯端口:</translation>
    </message>
    <message>
        <source>Public Parameters</source>
        <translation>公共参数</translation>
    </message>
    <message>
        <source>Automatically Start</source>
        <translation>开机自动启动</translation>
    </message>
    <message>
        <source>Automatic Startup,Running in the Tray.</source>
        <translation>自动启动时在托盘中运行。</translation>
    </message>
    <message>
        <source>Pop-up Alarm Box, Interval Time:</source>
        <translation>弹出报警框,间隔时间:</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>(Minimum:10s)</source>
        <translation>(最小:10秒)</translation>
    </message>
    <message>
        <source>Data Record Time:</source>
        <translation>数据记录时间:</translation>
    </message>
    <message>
        <source>(Minimum:30s)</source>
        <translation>(最小:30秒)</translation>
    </message>
    <message>
        <source>Close UPS Warning Time:</source>
        <translation>关闭UPS预警时间:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Switching Interface Language(Need to Restart)</source>
        <translation>切换界面语言(需要重启)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Import External Settings File(Need to Restart)</source>
        <translation>导入外部配置文件(需要重启)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Export Settings to File</source>
        <translation>导出配置到文件</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Restore Default Settings(Need to Restart)</source>
        <translation>恢复默认配置(需要重启)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Single-phase UPS(COM)</source>
        <translation>单相UPS(COM)</translation>
    </message>
    <message>
        <source>Three-Phase UPS(COM)</source>
        <translation>三相UPS(COM)</translation>
    </message>
    <message>
        <source>Single-phase UPS(USB)</source>
        <translation>单相UPS(USB)</translation>
    </message>
    <message>
        <source>Three-phase UPS(USB)</source>
        <translation>三相UPS(USB)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Configuration File(*.zip)</source>
        <translation>配置文件(*.zip)</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1.</source>
        <translation>无法将配置导出到 %1。</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: there are no settings files to export yet.</source>
        <translation>无法将配置导出到 %1：目前还没有可导出的配置文件。</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: %2</source>
        <translation>无法将配置导出到 %1：%2</translation>
    </message>
    <message>
        <source>The current configuration will be lost  if use this configuration file,confirm to continue?</source>
        <translation>使用此配置文件将丢失当前配置,确定继续吗?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>%1 holds entries outside the settings folder; nothing was imported.</source>
        <translation>%1 中含有指向配置文件夹之外的条目,未导入任何内容。</translation>
    </message>
    <message>
        <source>The current configuration will be lost if restore default configuration,confirm to continue?</source>
        <translation>恢复默认配置将丢失当前配置,确定继续吗?</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The settings of %1 were imported. They take effect when the program starts again.</source>
        <translation>已导入 %1 中的配置。程序重新启动后生效。</translation>
    </message>
    <message>
        <source>%1 is not a settings archive or holds no files; nothing was imported.</source>
        <translation>%1 不是配置压缩包或其中没有文件,未导入任何内容。</translation>
    </message>
    <message>
        <source>%1 could not be unpacked: it is damaged or larger than a settings folder can be. Nothing was imported.</source>
        <translation>无法解压 %1:文件已损坏,或大于配置文件夹允许的大小。未导入任何内容。</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: its %2 is not a table this program can read. Nothing was imported.</source>
        <translation>%1 不是配置压缩包：其中的 %2 不是本程序能够读取的数据表。未导入任何内容。</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2 in the settings folder could not be replaced. The settings folder was left as it was.</source>
        <translation>无法导入 %1 中的配置：无法替换配置文件夹中的 %2。配置文件夹保持原样。</translation>
    </message>
    <message>
        <source>The program will then use port %1 in mode %2 (now port %3 in mode %4).</source>
        <translation>届时程序将使用端口 %1，模式为 %2（当前为端口 %3，模式为 %4）。</translation>
    </message>
    <message>
        <source>These values of the archive are not valid; their defaults will be used:</source>
        <translation>压缩包中的以下值无效，将使用其默认值：</translation>
    </message>
    <message>
        <source>%1=%2 (default %3)</source>
        <translation>%1=%2（默认值 %3）</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: it holds no param.ini at its top level. Nothing was imported.</source>
        <translation>%1 不是配置压缩包：其顶层没有 param.ini。未导入任何内容。</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: its param.ini does not hold this program&apos;s settings. Nothing was imported.</source>
        <translation>%1 不是配置压缩包：其中的 param.ini 不含本程序的配置。未导入任何内容。</translation>
    </message>
    <message>
        <source>there is no space left on the disk of %1</source>
        <translation>%1 所在的磁盘已没有剩余空间</translation>
    </message>
    <message>
        <source>%1 is on a read-only disk</source>
        <translation>%1 位于只读磁盘上</translation>
    </message>
    <message>
        <source>this user is not allowed to change %1</source>
        <translation>当前用户无权修改 %1</translation>
    </message>
    <message>
        <source>this user is not allowed to read %1</source>
        <translation>当前用户无权读取 %1</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: %2 is a link to something that is not a file.</source>
        <translation>无法将配置导出到 %1：%2 是一个链接，指向的不是文件。</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2 in the settings folder could not be replaced (%3). The settings folder was left as it was.</source>
        <translation>无法导入 %1 中的配置：无法替换配置文件夹中的 %2（%3）。配置文件夹保持原样。</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: it holds %2 entries, and a settings archive holds at most %3. Nothing was imported.</source>
        <translation>%1 不是配置压缩包：其中有 %2 个条目，而配置压缩包最多只能有 %3 个。未导入任何内容。</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Nothing was imported.</source>
        <translation>无法读取 %1：%2。未导入任何内容。</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2. Nothing was imported.</source>
        <translation>无法导入 %1 中的配置：%2。未导入任何内容。</translation>
    </message>
    <message>
        <source>Importing the settings of %1...</source>
        <translation>正在导入 %1 中的配置...</translation>
    </message>
    <message>
        <source>Stopping the import...</source>
        <translation>正在停止导入...</translation>
    </message>
    <message>
        <source>and %1 more (all of them are listed in the details)</source>
        <translation>另有 %1 项（详细信息中列出了全部）</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Current page:</source>
        <translation>当前页:</translation>
    </message>
    <message>
        <source>All pages:0</source>
        <translation>共0页</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>共</translation>
    </message>
    <message numerus="yes">
        <source>pages</source>
        <translation>
            <numerusform>页</numerusform>
        </translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>TaskEditorDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Task Date:</source>
        <translation>任务日期:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>Startup UPS</source>
        <translation>开启UPS</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS</source>
        <translation>关闭系统和UPS</translation>
    </message>
    <message>
        <source>Battery Low Voltage Test</source>
        <translation>电池低电压测试</translation>
    </message>
    <message>
        <source>Battery Test 10 Seconds</source>
        <translation>电池测试10秒</translation>
    </message>
    <message>
        <source>Battery Test</source>
        <translation>电池测试</translation>
    </message>
    <message>
        <source>(1-99) Minute(s)</source>
        <translation>(1-99) 分钟</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Task management</source>
        <translation>任务管理</translation>
    </message>
</context>
<context>
    <name>ThreePhaseAnalogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>InputVoltR(V)</source>
        <translation>输入电压 R (V)</translation>
    </message>
    <message>
        <source>InputVoltS(V)</source>
        <translation>输入电压 S (V)</translation>
    </message>
    <message>
        <source>InputVoltT(V)</source>
        <translation>输入电压 T (V)</translation>
    </message>
    <message>
        <source>BypassVoltR(V)</source>
        <translation>旁路电压 R (V)</translation>
    </message>
    <message>
        <source>BypassVoltS(V)</source>
        <translation>旁路电压 S (V)</translation>
    </message>
    <message>
        <source>BypassVoltT(V)</source>
        <translation>旁路电压 T (V)</translation>
    </message>
    <message>
        <source>OutputVoltR(V)</source>
        <translation>输出电压 R (V)</translation>
    </message>
    <message>
        <source>OutputVoltS(V)</source>
        <translation>输出电压 S (V)</translation>
    </message>
    <message>
        <source>OutputVoltT(V)</source>
        <translation>输出电压 T (V)</translation>
    </message>
    <message>
        <source>LoadR(%)</source>
        <translation>负载 R (%)</translation>
    </message>
    <message>
        <source>LoadS(%)</source>
        <translation>负载 S (%)</translation>
    </message>
    <message>
        <source>LoadT(%)</source>
        <translation>负载 T (%)</translation>
    </message>
    <message>
        <source>BatteryVolt(V)</source>
        <translation>电池电压 (V)</translation>
    </message>
    <message>
        <source>BatteryCapacity(%)</source>
        <translation>电池容量 (%)</translation>
    </message>
    <message>
        <source>BatRemainTime(M)</source>
        <translation>电池剩余时间 (分钟)</translation>
    </message>
    <message>
        <source>BatDisChargeCur(A)</source>
        <translation>电池放电电流 (A)</translation>
    </message>
    <message>
        <source>Temperature(C)</source>
        <translation>温度 (℃)</translation>
    </message>
    <message>
        <source>InputFreq(Hz)</source>
        <translation>输入频率 (Hz)</translation>
    </message>
    <message>
        <source>BypassFreq(Hz)</source>
        <translation>旁路频率 (Hz)</translation>
    </message>
    <message>
        <source>OutputFreq(Hz)</source>
        <translation>输出频率 (Hz)</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>输入电压 R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>输入电压 S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>输入电压 T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>旁路电压 R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>旁路电压 S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>旁路电压 T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>输出电压 R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>输出电压 S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>输出电压 T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>负载 R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>负载 S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>负载 T</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>电池电压</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>电池容量</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>电池剩余时间</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>电池放电电流</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>输入频率</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>旁路频率</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>输出频率</translation>
    </message>
</context>
<context>
    <name>ThreePhaseCurveView</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Input Information</source>
        <translation>输入信息</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Output Information</source>
        <translation>输出信息</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>旁路</translation>
    </message>
    <message>
        <source>Bypass Information</source>
        <translation>旁路信息</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>负载率</translation>
    </message>
</context>
<context>
    <name>ThreePhaseDataView</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Input Voltage</source>
        <translation>输入电压</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>输入频率</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>输出电压</translation>
    </message>
    <message>
        <source>Load Percentage</source>
        <translation>负载百分比</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>输出频率</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>旁路电压</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>旁路频率</translation>
    </message>
</context>
<context>
    <name>ThreePhaseStateView</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>无通讯</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>连接成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>正在断开</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>告警</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>通讯状态</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>电池状态</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>旁路模式</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>电池模式</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>市电模式</translation>
    </message>
    <message>
        <source>Battery Normal</source>
        <translation>电池正常</translation>
    </message>
</context>
<context>
    <name>ThreeRateForm</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>额定信息</translation>
    </message>
</context>
<context>
    <name>TimeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>时间设置</translation>
    </message>
</context>
<context>
    <name>TracePage</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Play Mode:</source>
        <translation>刷新模式：</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Select Type:</source>
        <translation>选择类型：</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>UART</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>file open failed</source>
        <translation>文件打开失败</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Resume(&amp;R)</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>Exit(&amp;Q)</source>
        <translation>退出(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>Wizard</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>Monitor Mode:</source>
        <translation>监控模式：</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>通信端口：</translation>
    </message>
    <message>
        <source>Number of Battery:</source>
        <translation>电池数量：</translation>
    </message>
    <message>
        <source>(Input Range:1~99)</source>
        <translation>(输入范围：1~99)</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; 上一步</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>下一步 &gt;</translation>
    </message>
    <message>
        <source>Finish &gt;</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>设置向导</translation>
    </message>
    <message>
        <source>Single-phase UPS(COM)</source>
        <translation>单相UPS(COM)</translation>
    </message>
    <message>
        <source>Three-Phase UPS(COM)</source>
        <translation>三相UPS(COM)</translation>
    </message>
    <message>
        <source>Single-phase UPS(USB)</source>
        <translation>单相UPS(USB)</translation>
    </message>
    <message>
        <source>Three-phase UPS(USB)</source>
        <translation>三相UPS(USB)</translation>
    </message>
    <message>
        <source>This wizard is used to configure parameters of the communication and the number of cells, click Next to continue.</source>
        <translation>本向导用于设置通信参数和电池节数，请点击“下一步”继续。</translation>
    </message>
    <message>
        <source>To set a specific function or parameters in detail, please click the button above the relevant section.</source>
        <translation>如需详细设置某项功能或参数，请点击相应部分上方的按钮。</translation>
    </message>
    <message>
        <source>Supported communication protocols: single-phase UPS over a serial port, three-phase UPS over a serial port, our own single-phase USB protocol, our own three-phase USB protocol and the Reza (VUD) single-phase USB protocol.</source>
        <translation>支持的通信协议：串口单相UPS、串口三相UPS、本公司单相USB协议、本公司三相USB协议以及Reza (VUD)单相USB协议。</translation>
    </message>
    <message>
        <source>For on-line machine, you need to set the number of batteries to get the total battery voltage section.</source>
        <translation>对于在线式机型，需要设置电池数量才能得到电池总电压。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
</TS>
